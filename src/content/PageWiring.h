#pragma once

namespace content {

// Points the manager's page calls (game::ManagerPages) at the menus' popups and the publisher layer's
// promotion pages. Idempotent; RegisterAll makes it.
void WireManagerPages();

}  // namespace content
