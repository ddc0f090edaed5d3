#pragma once
// The one place the GL headers come in, for the backend's own files.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
