/*
 * Turns an icon's name into a small white sprite with soft edges. ShapeOf picks a shape for the
 * name, built from small geometric tests that Any and Minus combine into one yes-or-no function on
 * the unit square. Draw samples that function over a pixel grid and stores the share of hits as
 * alpha. HudIcon ties the two together and keeps each finished sprite in a map, so a name is drawn
 * at most once and later calls return the same sprite.
 */
#include "content/HudIcons.h"

#include <cmath>
#include <functional>
#include <map>

namespace content {
using namespace platform;

namespace {

constexpr int kSize = 48;  // pixels a side
constexpr int kSamples = 4;  // per pixel and axis, for smooth edges

// A shape as a test on a point of the unit square, (0, 0) bottom-left to (1, 1) top-right.
using Shape = std::function<bool(float x, float y)>;

Shape Box(float x0, float y0, float x1, float y1) {
  return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
Shape Disc(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
// The width is taken inwards from r: radius 0.42 and width 0.1 cover the distances 0.32 to 0.42.
Shape Ring(float cx, float cy, float r, float width) {
  return [=](float x, float y) {
    const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return d <= r && d >= r - width;
  };
}
// A part of a ring between two angles, in degrees counter-clockwise from +x.
Shape Arc(float cx, float cy, float r, float width, float from, float to) {
  return [=](float x, float y) {
    const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    float a = std::atan2(y - cy, x - cx) * 57.29578f;
    // atan2 gives -180 to 180, so negative angles are lifted into 0 to 360. An arc across +x
    // therefore has to be given as two, as the horn's waves are: 310 to 360 and 0 to 50.
    if (a < 0) a += 360;
    return d <= r && d >= r - width && a >= from && a <= to;
  };
}
// A convex polygon, corners counter-clockwise.
Shape Poly(std::vector<Vector2> pts) {
  return [pts = std::move(pts)](float x, float y) {
    for (size_t i = 0; i < pts.size(); ++i) {
      const Vector2& a = pts[i];
      const Vector2& b = pts[(i + 1) % pts.size()];
      // The cross product is negative when the point lies to the right of edge a-b, which is
      // outside for counter-clockwise corners. Points on an edge count as inside. Corners given
      // clockwise would reject the whole interior.
      if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0) return false;
    }
    return true;
  };
}
// A thick segment.
Shape Line(Vector2 a, Vector2 b, float width) {
  return [=](float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // t is the point's projection on the segment, 0 at a and 1 at b. The two ends must differ,
    // since the squared length is the divisor.
    float t = ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float px = a.x + t * dx - x, py = a.y + t * dy - y;
    // Compares squared distances against half the width; with t clamped to the ends, the segment
    // gets round caps.
    return px * px + py * py <= width * width / 4;
  };
}
Shape Any(std::vector<Shape> parts) {
  return [parts = std::move(parts)](float x, float y) {
    for (const Shape& s : parts)
      if (s(x, y)) return true;
    return false;
  };
}
Shape Minus(Shape a, Shape b) {
  return [=](float x, float y) { return a(x, y) && !b(x, y); };
}
// Any simple polygon, by the even-odd rule.
Shape Outline(std::vector<Vector2> pts) {
  return [pts = std::move(pts)](float x, float y) {
    bool in = false;
    // j trails i by one and starts at the last corner, which closes the polygon. An edge counts
    // only if its ends lie on different sides of y, so horizontal edges are skipped and the
    // division below never meets a zero.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
      if ((pts[i].y > y) != (pts[j].y > y) &&
          x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
        in = !in;
    return in;
  };
}
// A five-pointed star, point up.
Shape Star(float cx, float cy, float r) {
  std::vector<Vector2> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = (90 + 36 * i) * 0.0174533f;
    // Even corners are the points at r, odd ones the notches at 0.42 r. The result is concave, so
    // it needs Outline rather than Poly.
    const float rr = i % 2 ? r * 0.42f : r;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  return Outline(std::move(pts));
}
Shape StarOutline(float cx, float cy, float r) {
  return Minus(Star(cx, cy, r), Star(cx, cy + 0.01f, r * 0.62f));
}

Shape Arrow(bool up) {
  const float s = up ? 1.0f : -1.0f;
  auto at = [s](float x, float y) { return Vector2{x, 0.5f + s * (y - 0.5f)}; };
  std::vector<Vector2> head = {at(0.5f, 0.92f), at(0.16f, 0.55f), at(0.84f, 0.55f)};
  // Mirroring about y = 0.5 turns the corners clockwise, which Poly would reject; swapping two
  // restores their order.
  if (!up) std::swap(head[1], head[2]);
  return Any({Poly(head), Box(0.4f, up ? 0.12f : 0.45f, 0.6f, up ? 0.56f : 0.88f)});
}

Shape ShapeOf(const std::string& name) {
  if (name == "pause") return Any({Box(0.22f, 0.15f, 0.42f, 0.85f), Box(0.58f, 0.15f, 0.78f, 0.85f)});
  if (name == "horn")
    return Any({Poly({{0.1f, 0.4f}, {0.3f, 0.4f}, {0.3f, 0.6f}, {0.1f, 0.6f}}),
                Poly({{0.3f, 0.4f}, {0.62f, 0.15f}, {0.62f, 0.85f}, {0.3f, 0.6f}}),
                Arc(0.6f, 0.5f, 0.3f, 0.07f, 0, 50), Arc(0.6f, 0.5f, 0.3f, 0.07f, 310, 360),
                Arc(0.6f, 0.5f, 0.42f, 0.07f, 0, 40), Arc(0.6f, 0.5f, 0.42f, 0.07f, 320, 360)});
  if (name == "map")
    return Any({Poly({{0.08f, 0.18f}, {0.36f, 0.1f}, {0.36f, 0.82f}, {0.08f, 0.9f}}),
                Poly({{0.38f, 0.1f}, {0.62f, 0.2f}, {0.62f, 0.92f}, {0.38f, 0.82f}}),
                Poly({{0.64f, 0.2f}, {0.92f, 0.1f}, {0.92f, 0.82f}, {0.64f, 0.92f}})});
  if (name == "camera")
    return Any({Minus(Box(0.1f, 0.22f, 0.9f, 0.72f), Disc(0.5f, 0.47f, 0.17f)), Disc(0.5f, 0.47f, 0.1f),
                Box(0.34f, 0.72f, 0.62f, 0.84f)});
  if (name == "brake")
    return Any({Ring(0.5f, 0.5f, 0.42f, 0.1f), Box(0.44f, 0.3f, 0.56f, 0.62f), Disc(0.5f, 0.22f, 0.07f)});
  if (name == "zoomin" || name == "zoomout") {
    // Both zooms share the lens, the handle and the horizontal bar, which alone reads as a minus;
    // the upright bar crosses it at the lens centre (0.42, 0.58).
    std::vector<Shape> p = {Ring(0.42f, 0.58f, 0.3f, 0.09f), Line({0.62f, 0.37f}, {0.88f, 0.1f}, 0.14f),
                            Box(0.28f, 0.54f, 0.56f, 0.62f)};
    if (name == "zoomin") p.push_back(Box(0.38f, 0.44f, 0.46f, 0.72f));
    return Any(p);
  }
  if (name == "forward") return Arrow(true);
  if (name == "reverse") return Arrow(false);
  if (name == "close") return Any({Line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.15f), Line({0.2f, 0.8f}, {0.8f, 0.2f}, 0.15f)});
  if (name == "resume" || name == "video") {
    Shape play = Poly({{0.3f, 0.18f}, {0.82f, 0.5f}, {0.3f, 0.82f}});
    if (name == "resume") return play;
    return Any({Minus(Box(0.08f, 0.2f, 0.92f, 0.8f), Box(0.14f, 0.26f, 0.86f, 0.74f)),
                Poly({{0.4f, 0.32f}, {0.66f, 0.5f}, {0.4f, 0.68f}})});
  }
  if (name == "home")
    return Any({Poly({{0.5f, 0.9f}, {0.1f, 0.52f}, {0.9f, 0.52f}}),
                Minus(Box(0.2f, 0.12f, 0.8f, 0.54f), Box(0.42f, 0.12f, 0.58f, 0.36f))});
  // The arc leaves 0 to 60 degrees open, and the two triangles form the arrowhead at its 60-degree
  // end.
  if (name == "retry")
    return Any({Arc(0.5f, 0.5f, 0.38f, 0.11f, 60, 360), Poly({{0.56f, 0.64f}, {0.86f, 0.98f}, {0.58f, 1.0f}}),
                Poly({{0.52f, 0.98f}, {0.7f, 0.74f}, {0.8f, 1.0f}})});
  if (name == "next")
    return Any({Poly({{0.12f, 0.18f}, {0.5f, 0.5f}, {0.12f, 0.82f}}), Poly({{0.48f, 0.18f}, {0.86f, 0.5f}, {0.48f, 0.82f}})});
  if (name == "star") return Star(0.5f, 0.48f, 0.46f);
  if (name == "starempty") return StarOutline(0.5f, 0.48f, 0.46f);
  if (name == "coin") return Any({Ring(0.5f, 0.5f, 0.45f, 0.1f), Disc(0.5f, 0.5f, 0.26f)});
  // The two short boxes carry on the half ring's ends, x 0.28 to 0.37 and 0.63 to 0.72, down into
  // the body.
  if (name == "lock")
    return Any({Minus(Box(0.18f, 0.08f, 0.82f, 0.56f), Box(0.45f, 0.2f, 0.55f, 0.4f)),
                Arc(0.5f, 0.6f, 0.22f, 0.09f, 0, 180), Box(0.28f, 0.5f, 0.37f, 0.62f), Box(0.63f, 0.5f, 0.72f, 0.62f)});
  if (name == "clock")
    return Any({Ring(0.5f, 0.5f, 0.44f, 0.09f), Box(0.46f, 0.46f, 0.54f, 0.8f), Box(0.46f, 0.46f, 0.74f, 0.54f)});
  return nullptr;
}

SpritePtr Draw(const std::string& name, const Shape& shape) {
  auto tex = std::make_shared<Texture>(kSize, kSize, Color::Clear());
  tex->name = "HudIcon_" + name;
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      int in = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          in += shape((px + (sx + 0.5f) / kSamples) / kSize, (py + (sy + 0.5f) / kSamples) / kSize);
      // Colour stays white and only alpha varies: 8 hits of 16 samples give 0.5. Pixels without a
      // hit keep the clear ground.
      if (in) tex->SetPixel(px, py, {1, 1, 1, static_cast<float>(in) / (kSamples * kSamples)});
    }
  tex->Apply();
  // 48 pixels at 48 to the unit make the sprite one unit across, with its pivot in the centre.
  auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, static_cast<float>(kSize));
  sprite->name = name;
  return sprite;
}

}  // namespace

SpritePtr HudIcon(const std::string& name) {
  static std::map<std::string, SpritePtr> drawn;
  if (auto it = drawn.find(name); it != drawn.end()) return it->second;
  Shape shape = ShapeOf(name);
  // An unknown name yields an empty function, which would throw if Draw called it. Nothing is
  // stored for it, so the next request looks it up again.
  if (!shape) return nullptr;
  return drawn[name] = Draw(name, shape);
}

}  // namespace content
