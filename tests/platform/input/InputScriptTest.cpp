/*
 * Checks how the text of an input script becomes events, and the exact error text when it does
 * not. Most tests go through tables: each row is parsed on its own and compared with the expected
 * fields or message. Parse works on text and Load on a file, and both return a result with an ok
 * flag, the script, and an error with its line number. The last test covers the key names that the
 * key events rely on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/input/InputScript.h"

namespace platform {
namespace {

using A = InputScriptAction;

// A field that the row's event kind does not use is expected to keep its neutral value: None, a
// zero vector or finger 0.
struct GoodLine {
  const char* text;
  double time;
  A action;
  KeyCode key;
  Vector2 position;
  Vector2 delta;
  int finger;
};

TEST(InputScriptParse, EveryEventKind) {
  // Besides the event kinds, the rows cover what the parser puts up with: key names in any case,
  // tabs and runs of spaces, a comment after the event, a carriage return at the end, and
  // fractional or negative coordinates.
  const GoodLine cases[] = {
      {"1.5 key down Space", 1.5, A::KeyDown, KeyCode::Space, {}, {}, 0},
      {"1.6 key up Space", 1.6, A::KeyUp, KeyCode::Space, {}, {}, 0},
      {"1.6 key down escape", 1.6, A::KeyDown, KeyCode::Escape, {}, {}, 0},
      {"1.7\tkey down   LeftAlt  ", 1.7, A::KeyDown, KeyCode::LeftAlt, {}, {}, 0},
      {"2 pointer down 640 360", 2, A::PointerDown, KeyCode::None, {640, 360}, {}, 0},
      {"2.1 pointer move 640 460", 2.1, A::PointerMove, KeyCode::None, {640, 460}, {}, 0},
      {"2.2 pointer up 640.5 -3", 2.2, A::PointerUp, KeyCode::None, {640.5f, -3}, {}, 0},
      {"2.3 scroll 0 1", 2.3, A::Scroll, KeyCode::None, {}, {0, 1}, 0},
      {"3 touch began 0 100 200", 3, A::TouchBegan, KeyCode::None, {100, 200}, {}, 0},
      {"3.1 touch moved 2 100 260 # second finger", 3.1, A::TouchMoved, KeyCode::None, {100, 260}, {}, 2},
      {"3.2 touch ended 0 100 260", 3.2, A::TouchEnded, KeyCode::None, {100, 260}, {}, 0},
      {"3.3 touch cancelled 11 100 260\r", 3.3, A::TouchCancelled, KeyCode::None, {100, 260}, {}, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = InputScript::Parse(c.text);
    ASSERT_TRUE(r.ok) << r.error;
    // ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(r.script.events().size(), 1u);
    const auto& e = r.script.events()[0];
    EXPECT_DOUBLE_EQ(e.time, c.time);
    EXPECT_EQ(e.action, c.action);
    EXPECT_EQ(e.key, c.key);
    EXPECT_EQ(e.position, c.position);
    EXPECT_EQ(e.delta, c.delta);
    EXPECT_EQ(e.finger_id, c.finger);
    EXPECT_EQ(e.line, 1);
  }
}

// by_touch is needed next to finger: "press" with the pointer and "touch 0 press" both carry
// finger 0.
struct AimedLine {
  const char* text;
  A action;
  bool by_touch;
  int finger;
  const char* target;
  Vector2 delta;
  float duration;
};

TEST(InputScriptParse, EventsAimedAtAControlByName) {
  // "touch ID" in front of a verb moves the same action from the pointer to a finger. A release
  // names no target, and a duration of 0 is accepted for a drag.
  const AimedLine cases[] = {
      {"1 click PlayButton", A::Click, false, 0, "PlayButton", {}, 0},
      {"1 press Lever_1", A::Press, false, 0, "Lever_1", {}, 0},
      {"1 release", A::Release, false, 0, "", {}, 0},
      {"1 drag Knob 0 -120.5 0.25", A::Drag, false, 0, "Knob", {0, -120.5f}, 0.25f},
      {"1 touch 3 click Horn", A::Click, true, 3, "Horn", {}, 0},
      {"1 touch 0 press Brake", A::Press, true, 0, "Brake", {}, 0},
      {"1 touch 1 release", A::Release, true, 1, "", {}, 0},
      {"1 touch 1 drag Knob 40 0 0", A::Drag, true, 1, "Knob", {40, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = InputScript::Parse(c.text);
    ASSERT_TRUE(r.ok) << r.error;
    const auto& e = r.script.events().at(0);
    EXPECT_EQ(e.action, c.action);
    EXPECT_EQ(e.by_touch, c.by_touch);
    EXPECT_EQ(e.finger_id, c.finger);
    EXPECT_EQ(e.target, c.target);
    EXPECT_EQ(e.delta, c.delta);
    EXPECT_FLOAT_EQ(e.duration, c.duration);
  }
  // The messages quote the form the line was taken for and then the first thing wrong with it.
  // When the verb after "touch 0" is unknown, the forms that start with a finger number are listed
  // instead.
  const std::pair<const char*, const char*> bad[] = {
      {"1 click", "input line 1: expected 'click NAME' (missing NAME)"},
      {"1 release Knob", "input line 1: expected 'release' (unexpected 'Knob')"},
      {"1 drag Knob 1 2", "input line 1: expected 'drag NAME DX DY DURATION' (missing DURATION)"},
      {"1 drag Knob 1 2 -1",
       "input line 1: expected 'drag NAME DX DY DURATION' ('-1' is not a duration in seconds)"},
      {"1 touch x press Knob",
       "input line 1: expected 'touch ID press NAME' ('x' is not a finger id (a whole number from 0))"},
      {"1 touch 0 pres Knob",
       "input line 1: expected one of 'touch ID click NAME', 'touch ID press NAME', 'touch ID release', "
       "'touch ID drag NAME DX DY DURATION'"},
  };
  for (const auto& [text, message] : bad) {
    SCOPED_TRACE(text);
    // The error text is compared whole, so a change to the wording in the parser has to be made
    // here too.
    EXPECT_EQ(InputScript::Parse(text).error, message);
  }
}

TEST(InputScriptParse, CommentsBlankLinesAndLineNumbers) {
  auto r = InputScript::Parse(
      "# a tap, then a key\n"
      "\n"
      "   \t\n"
      "0.5 pointer down 1 2   # press\n"
      "0.5 pointer up 1 2\n"
      "#0.6 key down A\n"
      "2 key down A");  // no newline at the end
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.script.events().size(), 3u);
  EXPECT_EQ(r.script.events()[0].line, 4);
  EXPECT_EQ(r.script.events()[1].line, 5);
  EXPECT_EQ(r.script.events()[2].line, 7);
  EXPECT_EQ(r.script.events()[2].key, KeyCode::A);

  auto empty = InputScript::Parse("");
  // A script without events is valid, so emptiness alone does not tell a failed parse; ok does.
  EXPECT_TRUE(empty.ok);
  EXPECT_TRUE(empty.script.empty());
}

// line repeats the number inside message, because the result carries it as a separate field too.
struct BadScript {
  const char* text;
  int line;
  const char* message;
};

TEST(InputScriptParse, MalformedLinesNameTheLineAndTheExpectedForm) {
  // "nan" is refused although common number parsers accept it, and finger numbers must be whole
  // and not negative. Times may repeat but not go back: 1.5 after 2 fails on the second line.
  const BadScript cases[] = {
      {"1 key down Space\n2 pointer down 640\n", 2, "input line 2: expected 'pointer down X Y' (missing Y)"},
      {"2 pointer down 640 abc", 1,
       "input line 1: expected 'pointer down X Y' ('abc' is not a number for Y)"},
      {"2 pointer down 640 360 7", 1, "input line 1: expected 'pointer down X Y' (unexpected '7')"},
      {"2 pointer down nan 3", 1, "input line 1: expected 'pointer down X Y' ('nan' is not a number for X)"},
      {"\n\n1 key down Spce", 3, "input line 3: expected 'key down KEY' (unknown key 'Spce')"},
      {"1 key down", 1, "input line 1: expected 'key down KEY' (missing KEY)"},
      {"1 key press Space", 1, "input line 1: expected one of 'key down KEY', 'key up KEY'"},
      {"1 scroll 0", 1, "input line 1: expected 'scroll DX DY' (missing DY)"},
      {"3 touch began -1 100 200", 1,
       "input line 1: expected 'touch began ID X Y' ('-1' is not a finger id (a whole number from 0))"},
      {"3 touch began 1.5 100 200", 1,
       "input line 1: expected 'touch began ID X Y' ('1.5' is not a finger id (a whole number from 0))"},
      {"3 touch canceled 0 1 1", 1,
       "input line 1: expected one of 'touch began ID X Y', 'touch moved ID X Y', 'touch ended ID X Y', "
       "'touch cancelled ID X Y'"},
      {"abc key down A", 1, "input line 1: expected a time in seconds at the start, got 'abc'"},
      {"-1 key down A", 1, "input line 1: expected a time in seconds at the start, got '-1'"},
      {"key down A", 1, "input line 1: expected a time in seconds at the start, got 'key'"},
      {"2 key down A\n1.5 key up A", 2,
       "input line 2: time 1.5 is earlier than the time before it (2); times must not decrease"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = InputScript::Parse(c.text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error_line, c.line);
    EXPECT_EQ(r.error, c.message);
    EXPECT_TRUE(r.script.empty()) << "a failed parse yields no events";
  }
}

TEST(InputScriptParse, UnknownEventListsTheEvents) {
  // A time with no event after it is treated like an unknown event and also gets the list of known
  // forms.
  for (const char* text : {"4 jump 1 2", "4"}) {
    SCOPED_TRACE(text);
    auto r = InputScript::Parse(text);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error_line, 1);
    EXPECT_NE(r.error.find("'pointer down X Y'"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("'touch cancelled ID X Y'"), std::string::npos) << r.error;
  }
  // rfind with start position 0 can match only at the very beginning, so this checks how the
  // message starts and leaves out the list after it.
  EXPECT_EQ(InputScript::Parse("4 jump 1 2").error.rfind("input line 1: unknown event 'jump'", 0), 0u);
}

TEST(InputScriptLoad, ReadsAFileAndReportsAMissingOne) {
  const char* dir = std::getenv("TRAIN_TEST_TMP");
  // The directory from the environment wins over gtest's own temporary one. It may not exist yet,
  // so it is created next; create_directories does not fail when it is already there.
  std::string base = dir ? dir : ::testing::TempDir();
  std::filesystem::create_directories(base);
  std::string path = base + "/input_script_load.txt";
  {
    // The inner block closes the stream, which writes the text out to disk before Load opens the
    // file.
    std::ofstream out(path);
    out << "1 key down W\n1.25 key up W\n";
  }
  auto r = InputScript::Load(path);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.script.events().size(), 2u);

  auto missing = InputScript::Load(path + ".absent");
  EXPECT_FALSE(missing.ok);
  // Lines count from 1, so 0 says that the file itself failed and not a line in it.
  EXPECT_EQ(missing.error_line, 0);
  EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
}

TEST(InputKeyCodes, NamesMapToTheirKeys) {
  // Names match in any case, as "rightcontrol" and "d" show.
  const std::pair<const char*, KeyCode> cases[] = {
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"Return", KeyCode::Return},
      {"LeftAlt", KeyCode::LeftAlt},
      {"RightAlt", KeyCode::RightAlt},
      {"LeftControl", KeyCode::LeftControl},
      {"rightcontrol", KeyCode::RightControl},
      {"UpArrow", KeyCode::UpArrow},
      {"DownArrow", KeyCode::DownArrow},
      {"LeftArrow", KeyCode::LeftArrow},
      {"RightArrow", KeyCode::RightArrow},
      {"A", KeyCode::A},
      {"d", KeyCode::D},
      {"W", KeyCode::W},
      {"S", KeyCode::S},
      {"Z", KeyCode::Z},
      {"Alpha0", KeyCode::Alpha0},
      {"Alpha9", KeyCode::Alpha9},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
  // "None" is refused although KeyCode::None exists, so a script cannot name the value that stands
  // for no key. Longer words that begin with a valid name, such as "Spacebar" and "AA", do not
  // match either.
  for (const char* bad : {"None", "", "Spacebar", "Count", "AA"})
    EXPECT_EQ(KeyCodeFromName(bad), std::nullopt) << bad;
  // Starts at 1 to leave out the value 0. For the others the name must lead back to the same key,
  // so a key added without a usable name, or with one already taken, fails here with its number.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    auto k = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(k)), k) << i;
  }
}

}  // namespace
}  // namespace platform
