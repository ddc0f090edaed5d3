/*
 * Gives the physics tests a common fixture and an event log. PhysicsTest owns a runtime and
 * advances it in fixed steps, and a Recorder added to an object turns the callbacks it receives
 * into strings to be counted or compared whole.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/physics_scenes.h"
#include "platform/core/Runtime.h"

namespace physics_test {

using namespace platform;

// Writes every physics event it gets as "<kind> <other object name>".
class Recorder : public Behaviour {
 public:
  std::vector<std::string> log;
  // Updated on enter and stay but not on exit, so after a separation it still describes the last
  // contact.
  Collision last;
  void OnTriggerEnter(Collider* o) override { log.push_back("TriggerEnter " + o->gameObject()->name()); }
  void OnTriggerStay(Collider* o) override { log.push_back("TriggerStay " + o->gameObject()->name()); }
  void OnTriggerExit(Collider* o) override { log.push_back("TriggerExit " + o->gameObject()->name()); }
  void OnCollisionEnter(const Collision& c) override {
    last = c;
    log.push_back("CollisionEnter " + c.gameObject->name());
  }
  void OnCollisionStay(const Collision& c) override {
    last = c;
    log.push_back("CollisionStay " + c.gameObject->name());
  }
  void OnCollisionExit(const Collision& c) override {
    log.push_back("CollisionExit " + c.gameObject->name());
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (auto& l : log) n += l == entry;
    return n;
  }
  // Returns the log and empties it, so the next call shows just what came since.
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // One frame of exactly one physics step.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) rt.Tick(0.02f);
  }
  Runtime rt;
};

}  // namespace physics_test
