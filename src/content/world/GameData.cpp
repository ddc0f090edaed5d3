/*
 * Reads the game's XML data into one GameData and serves it to the rest of the program.
 * ReadGameData takes world.xml, levels.xml and level1.xml in that order, since levels are checked
 * and routed against the finished world. The Read functions share a DataFile that keeps the first
 * error, and they test ok() before steps that build on earlier values. TheGameData loads the
 * directory chosen by GameDataDir on first use and ends the program if that fails.
 */
#include "content/world/GameData.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "content/world/DataFile.h"
#include "platform/services/Settings.h"

#ifndef TRAIN_SOURCE_DATA_DIR
#define TRAIN_SOURCE_DATA_DIR "data"
#endif

namespace content::world {
using platform::XmlElement;

namespace {

// Null until a load succeeds. As a local static it is created on the first call, whatever the
// order in which other globals start.
std::unique_ptr<GameData>& Current() {
  static std::unique_ptr<GameData> data;
  return data;
}

// An unknown word returns false but is recorded as a failure. When the attribute is missing or
// empty, Text has already failed and the second message is dropped.
bool Clockwise(DataFile& f, const XmlElement& e) {
  const std::string v = f.Text(e, "facing");
  if (v != "clockwise" && v != "anticlockwise") f.Fail(e, "'facing' clockwise or anticlockwise, got '" + v + "'");
  return v == "clockwise";
}

void ReadLine(DataFile& f, const XmlElement& e, World& w) {
  if (!e) return f.Fail(f.root(), "a <line> element");
  f.OnlyAttributes(e, {"centre-x", "centre-z", "north-south", "east-west", "dent-at", "dent-width", "dent-depth",
                       "samples"});
  LineShape c;
  c.centreX = f.Float(e, "centre-x");
  c.centreZ = f.Float(e, "centre-z");
  c.northSouth = f.Float(e, "north-south", 100);
  c.eastWest = f.Float(e, "east-west", 100);
  c.dentAt = f.Float(e, "dent-at", 0, 360);
  c.dentWidth = f.Float(e, "dent-width", 1, 180);
  c.dentDepth = f.Float(e, "dent-depth", 0, 0.9f);
  c.samples = f.Int(e, "samples", 100, 100000);
  // The ring is built only from values that passed, so fallback values never reach it.
  if (f.ok()) w.ring = Ring(c);
}

void ReadLayouts(DataFile& f, const XmlElement& root, World& w) {
  XmlElement l = root.Child("loop");
  if (!l) return f.Fail(root, "a <loop> element");
  f.OnlyAttributes(l, {"junction", "diverge", "offset", "stub", "turn-from", "turn-to", "group-on-platform", "reach",
                       "savepoint", "footprint", "train-start"});
  // Later limits use fields read before them, so the order matters: with a junction of 300,
  // diverge may be 10 to 300, stub 5 to 150 and footprint 300 to 5000.
  LoopLayout& p = w.loop;
  p.junction = f.Float(l, "junction", 50, 2000);
  p.diverge = f.Float(l, "diverge", 10, p.junction);
  p.offset = f.Float(l, "offset", 5, 200);
  p.stub = f.Float(l, "stub", 5, p.junction / 2);
  p.turnFrom = f.Float(l, "turn-from", 1, 1000);
  p.turnTo = f.Float(l, "turn-to", 0, p.turnFrom);
  p.groupOnPlatform = f.Float(l, "group-on-platform", 0, p.junction);
  p.reach = f.Float(l, "reach", 0, 5000);
  p.savepoint = f.Float(l, "savepoint", 0, 5000);
  p.footprint = f.Float(l, "footprint", p.junction, 5000);
  p.trainStart = f.Float(l, "train-start", 0, p.junction);

  XmlElement t = root.Child("siding-layout");
  if (!t) return f.Fail(root, "a <siding-layout> element");
  f.OnlyAttributes(t, {"reset", "set", "diverge", "offset", "length", "footprint"});
  TrapLayout& q = w.siding;
  q.reset = f.Float(t, "reset", 0, 5000);
  q.set = f.Float(t, "set", 0, 5000);
  // Read ahead of diverge, whose upper limit it is.
  q.length = f.Float(t, "length", 50, 5000);
  q.diverge = f.Float(t, "diverge", 1, q.length);
  q.offset = f.Float(t, "offset", 1, 500);
  q.footprint = f.Float(t, "footprint", 0, 10000);
}

void ReadStates(DataFile& f, const XmlElement& root, World& w) {
  XmlElement states = root.Child("states");
  if (!states) return f.Fail(root, "a <states> element");
  // Ten slots up front let states be stored by number in any file order. A bad number comes back
  // as 0, so the index below stays in range.
  w.states.assign(10, {});
  std::set<int> seen;
  for (const XmlElement& e : states.Children()) {
    if (e.name() != "state") return f.Fail(e, "<state> inside <states>");
    f.OnlyAttributes(e, {"number", "name", "station"});
    const int n = f.Int(e, "number", 0, 9);
    if (f.ok() && !seen.insert(n).second) f.Fail(e, "each state number once, " + std::to_string(n) + " repeats");
    w.states[n] = {f.Text(e, "name"), f.Text(e, "station")};
  }
  // The numbers are unique and between 0 and 9, so ten of them means none is missing.
  if (f.ok() && seen.size() != 10) f.Fail(states, "the ten states 0 to 9");
}

// Needs the ring for the upper limit of 'at' and the states for the stop names, so ReadWorld calls
// it after both.
void ReadStations(DataFile& f, const XmlElement& root, World& w) {
  XmlElement stations = root.Child("stations");
  if (!stations) return f.Fail(root, "a <stations> element");
  std::set<int> mains;
  for (const XmlElement& e : stations.Children()) {
    if (e.name() != "station") return f.Fail(e, "<station> inside <stations>");
    f.OnlyAttributes(e, {"name", "state", "at"});
    Station st;
    st.name = f.Text(e, "name");
    // -1 marks an intermediate station, one without 'state'. A bad value comes back as 0, which
    // would look like a main station, hence the ok() test before it is used.
    st.state = f.IntOr(e, "state", 0, 9, -1);
    st.s = f.Float(e, "at", 0, w.ring.length());
    if (!f.ok()) return;
    if (st.state >= 0 && !mains.insert(st.state).second)
      return f.Fail(e, "one main station for each state, state " + std::to_string(st.state) + " has two");
    // Equal positions are refused too: after a station at 500 the next one must lie beyond 500.
    if (!w.stations.empty() && st.s <= w.stations.back().s)
      return f.Fail(e, "stations in clockwise order, this one at or before the one above");
    // A main station stops under its state's name, an intermediate one under its own.
    st.stop = st.state >= 0 ? w.states[st.state].name : st.name;
    w.stations.push_back(st);
  }
  if (f.ok() && mains.size() != 10) f.Fail(stations, "a main station for each of the ten states");
}

void ReadSidings(DataFile& f, const XmlElement& root, World& w) {
  std::set<int> seen;
  for (const XmlElement& e : root.Child("sidings").Children()) {
    if (e.name() != "siding") return f.Fail(e, "<siding> inside <sidings>");
    f.OnlyAttributes(e, {"number", "at", "facing"});
    Trap t;
    t.index = f.Int(e, "number", 1, 10000);
    t.s = f.Float(e, "at", 0, w.ring.length());
    t.clockwise = Clockwise(f, e);
    if (f.ok() && !seen.insert(t.index).second) return f.Fail(e, "each siding number once");
    w.traps.push_back(t);
  }
}

// Which attributes each kind of scenery takes; the first ones listed are required.
struct SceneryKind {
  const char* kind;
  std::initializer_list<const char*> required;
  std::initializer_list<const char*> optional;
};
// ReadScenery takes both the accepted elements and their attributes from this table. A new
// attribute also needs a line there that reads it into the Placement.
const SceneryKind kSceneryKinds[] = {
    {"ground", {"x", "z", "width", "length"}, {}},
    {"grove", {"name", "trigger", "at"}, {"inside"}},
    {"rows", {"at"}, {"inside", "spacing"}},
    {"passby", {"name", "from", "to"}, {}},
    {"crate", {"name", "at"}, {"inside", "size"}},
};

void ReadScenery(DataFile& f, const XmlElement& root, std::vector<Placement>& out) {
  for (const XmlElement& e : root.Child("scenery").Children()) {
    const SceneryKind* kind = nullptr;
    std::string kinds;
    for (const SceneryKind& k : kSceneryKinds) {
      if (e.name() == k.kind) kind = &k;
      kinds += std::string(kinds.empty() ? "" : ", ") + "<" + k.kind + ">";
    }
    if (!kind) return f.Fail(e, "one of " + kinds + " inside <scenery>");
    // Required and optional names together: for <crate> they are name, at, inside and size, so
    // 'spacing' on a crate is refused.
    std::vector<const char*> known(kind->required);
    known.insert(known.end(), kind->optional);
    for (const std::string& a : e.AttributeNames()) {
      bool found = false;
      for (const char* k : known) found = found || a == k;
      if (!found) return f.Fail(e, "no attribute '" + a + "' on this kind");
    }
    for (const char* r : kind->required)
      if (!e.Attribute(r)) return f.Fail(e, std::string("the attribute '") + r + "'");
    Placement p;
    p.kind = kind->kind;
    // These fields are read whatever the kind. Attributes foreign to the kind were refused above,
    // so their fields take the defaults, such as 1 for size.
    p.name = f.TextOr(e, "name", "");
    p.at = f.FloatOr(e, "at", 0);
    p.inside = f.FloatOr(e, "inside", 0);
    p.trigger = f.FloatOr(e, "trigger", 0);
    p.size = f.FloatOr(e, "size", 1, 0.01f, 1000);
    p.spacing = f.FloatOr(e, "spacing", 1, 0.01f, 1000);
    // Of the kinds in the table just <passby> accepts 'from', and it requires 'to' as well. The
    // second number of a pair becomes z: "3 4" gives (3, 0, 4).
    if (e.Attribute("from")) {
      platform::Vector2 a = f.Pair(e, "from"), b = f.Pair(e, "to");
      p.from = {a.x, 0, a.y};
      p.to = {b.x, 0, b.y};
    }
    p.centre = {f.FloatOr(e, "x", 0), 0, f.FloatOr(e, "z", 0)};
    p.width = f.FloatOr(e, "width", 0, 0, 1e6f);
    p.length = f.FloatOr(e, "length", 0, 0, 1e6f);
    out.push_back(p);
  }
}

// Each section runs only while the file is still right. The line comes first for its length and
// the states before the stations for their names; `error` ends empty on success.
bool ReadWorld(const std::string& path, World& w, std::string& error) {
  DataFile f(path, "world");
  if (f.ok()) {
    ReadLine(f, f.root().Child("line"), w);
    if (f.ok()) ReadStates(f, f.root(), w);
    if (f.ok()) ReadLayouts(f, f.root(), w);
    if (f.ok()) ReadStations(f, f.root(), w);
    if (f.ok()) ReadSidings(f, f.root(), w);
    if (f.ok()) ReadScenery(f, f.root(), w.scenery);
  }
  error = f.error();
  return f.ok();
}

RoutePoint Point(DataFile& f, const XmlElement& e, const char* name) {
  platform::Vector2 v = f.Pair(e, name);
  return {v.x, v.y};
}

void ReadLevel(DataFile& f, const XmlElement& e, const World& w, LevelDef& d) {
  f.OnlyAttributes(e, {"number", "start", "destination", "substation", "seconds", "price", "passes"});
  d.start = f.Int(e, "start", 0, 9);
  d.dest = f.Int(e, "destination", 0, 9);
  d.sub = f.TextOr(e, "substation", "");
  d.seconds = f.Int(e, "seconds", 1, 100000);
  d.price = f.Int(e, "price", 0, 100000000);
  // 0 stands for an absent 'passes', since the attribute itself starts at 1.
  d.counter = f.IntOr(e, "passes", 1, 1000, 0);
  if (!f.ok()) return;
  if (d.start == d.dest) return f.Fail(e, "a destination other than the start");
  if (!d.sub.empty() && !w.Middle(d.sub)) return f.Fail(e, "'substation' the name of an intermediate station");
  // Planned before the children are read, because its distance is the upper limit for their 'at'
  // and 'trigger'.
  d.route = PlanRoute(w, d.start, d.dest, d.sub);
  for (const XmlElement& c : e.Children()) {
    if (c.name() == "counter") {
      f.OnlyAttributes(c, {"at"});
      d.counterAt.push_back(f.Float(c, "at", 0, d.route.distance));
    } else if (c.name() == "aitrain") {
      f.OnlyAttributes(c, {"trigger", "from", "to", "seconds", "cars", "signals"});
      TrafficDef t;
      t.trigger = f.Float(c, "trigger", 0, d.route.distance);
      t.from = Point(f, c, "from");
      t.to = Point(f, c, "to");
      t.seconds = f.Float(c, "seconds", 0.1f, 10000);
      t.cars = f.Int(c, "cars", 1, 20);
      t.signals = f.IntOr(c, "signals", 0, 20, 0);
      d.traffic.push_back(t);
    } else {
      return f.Fail(c, "<counter> or <aitrain> inside <level>");
    }
  }
  // A level with 'passes' 3 and two <counter> elements fails; more counters than passes are
  // allowed.
  if (f.ok() && d.counter > static_cast<int>(d.counterAt.size()))
    f.Fail(e, "at least as many <counter> elements as 'passes'");
}

bool ReadLevels(const std::string& path, const World& w, GameData& out, std::string& error) {
  DataFile f(path, "levels");
  if (f.ok()) {
    out.levelScene = f.Text(f.root(), "scene");
    // Level n lives in slot n - 1, whatever its place in the file.
    out.levels.assign(kLevels, {});
    std::vector<bool> seen(kLevels, false);
    for (const XmlElement& e : f.root().Children()) {
      if (e.name() != "level") {
        f.Fail(e, "<level> inside <levels>");
        break;
      }
      const int n = f.Int(e, "number", 1, kLevels);
      if (!f.ok()) break;
      if (seen[n - 1]) {
        f.Fail(e, "each level number once, " + std::to_string(n) + " repeats");
        break;
      }
      seen[n - 1] = true;
      out.levels[n - 1].level = n;
      ReadLevel(f, e, w, out.levels[n - 1]);
      if (!f.ok()) break;
    }
    for (int n = 1; f.ok() && n <= kLevels; ++n)
      if (!seen[n - 1]) f.Fail(f.root(), "an entry for level " + std::to_string(n));
  }
  error = f.error();
  return f.ok();
}

bool ReadTutorial(const std::string& path, GameData& out, std::string& error) {
  DataFile f(path, "tutorial");
  if (f.ok()) ReadScenery(f, f.root(), out.tutorialScenery);
  error = f.error();
  return f.ok();
}

bool IsDir(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p / "world.xml", ec);
}

}  // namespace

bool ReadGameData(const std::string& dir, GameData& out, std::string& error) {
  const std::filesystem::path d(dir);
  // Cleared first, so nothing from an earlier read remains. After a failure `out` may be partly
  // filled.
  out = GameData();
  return ReadWorld((d / "world.xml").string(), out.world, error) &&
         ReadLevels((d / "levels.xml").string(), out.world, out, error) &&
         ReadTutorial((d / "level1.xml").string(), out, error);
}

std::string GameDataDir() {
  const std::string set = platform::Settings::Get("data.dir");
  // Returned unchecked, so a wrong setting ends in a read error instead of quietly using other
  // data.
  if (!set.empty()) return set;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // For a program /opt/t/bin/game the first try is /opt/t/data, and a candidate counts only if it
  // holds world.xml. If the link cannot be read, the built-in directory is used.
  if (!ec)
    for (const char* rel : {"../data", "../share/traingame/data"})
      if (IsDir(exe.parent_path() / rel)) return (exe.parent_path() / rel).lexically_normal().string();
  return TRAIN_SOURCE_DATA_DIR;
}

bool LoadGameData(const std::string& dir, std::string& error) {
  // Read into a fresh object, so a failed load leaves the current data in place. A successful one
  // destroys the old object, and references obtained earlier from TheGameData, TheWorld or Levels
  // end with it.
  auto data = std::make_unique<GameData>();
  if (!ReadGameData(dir, *data, error)) return false;
  Current() = std::move(data);
  return true;
}

const GameData& TheGameData() {
  // Callers get loaded data or do not return: a failed first load prints its error and exits with
  // status 2.
  if (!Current()) {
    std::string error;
    if (!LoadGameData(GameDataDir(), error)) {
      std::fprintf(stderr, "traingame: %s\n", error.c_str());
      std::exit(2);
    }
  }
  return *Current();
}

const World& TheWorld() { return TheGameData().world; }
const std::vector<LevelDef>& Levels() { return TheGameData().levels; }

}  // namespace content::world
