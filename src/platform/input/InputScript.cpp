/*
 * Turns script text into a time-ordered list of input events, or into one error that names the
 * line. Parse cuts the text into lines and each line into tokens, reads the time, then picks the
 * table row whose words match what follows. The row's argument names drive ReadArg, which fills
 * the event's fields, so matching, reading and error messages all come from the same table. Load
 * only reads a file and passes its bytes to Parse.
 */
#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Each event kind is its words plus argument names; the names say how to read a token and which
// field it fills, so a new kind is one more row. An upper-case word among the words is an argument
// too ("touch ID press"): it matches any token and is read like the others.
struct Syntax {
  std::string_view words;
  std::string_view args;
  InputScriptAction action;
};

// Words must be lower case unless they stand for an argument, and each argument name needs a
// branch in ReadArg. Row order decides only between matches with equally many words, where the
// first one wins.
constexpr Syntax kSyntaxes[] = {
    {"key down", "KEY", InputScriptAction::KeyDown},
    {"key up", "KEY", InputScriptAction::KeyUp},
    {"pointer down", "X Y", InputScriptAction::PointerDown},
    {"pointer move", "X Y", InputScriptAction::PointerMove},
    {"pointer up", "X Y", InputScriptAction::PointerUp},
    {"scroll", "DX DY", InputScriptAction::Scroll},
    {"touch began", "ID X Y", InputScriptAction::TouchBegan},
    {"touch moved", "ID X Y", InputScriptAction::TouchMoved},
    {"touch ended", "ID X Y", InputScriptAction::TouchEnded},
    {"touch cancelled", "ID X Y", InputScriptAction::TouchCancelled},
    {"click", "NAME", InputScriptAction::Click},
    {"press", "NAME", InputScriptAction::Press},
    {"release", "", InputScriptAction::Release},
    {"drag", "NAME DX DY DURATION", InputScriptAction::Drag},
    {"touch ID click", "NAME", InputScriptAction::Click},
    {"touch ID press", "NAME", InputScriptAction::Press},
    {"touch ID release", "", InputScriptAction::Release},
    {"touch ID drag", "NAME DX DY DURATION", InputScriptAction::Drag},
};

bool IsArgWord(std::string_view w) { return !w.empty() && w[0] >= 'A' && w[0] <= 'Z'; }

// The pieces are views into `s`, so they are valid only as long as its text is. Carriage return
// counts as blank, which lets files with CRLF line ends parse like the others. Runs of blanks give
// no empty tokens.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  while (i < s.size()) {
    while (i < s.size() && space(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !space(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Succeeds only when the whole token is a number: "12px" stops at 'p', and "1.5" read as an int
// stops at the point, so both are refused. `out` may already have been written when this returns
// false.
template <class T>
bool ParseNumber(std::string_view token, T& out) {
  if (token.empty()) return false;
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, out);
  if (ec != std::errc() || ptr != end) return false;
  // from_chars accepts "inf" and "nan", which would defeat the later comparisons of times and
  // durations.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

std::string Usage(const Syntax& s) {
  std::string u(s.words);
  if (!s.args.empty()) u += " " + std::string(s.args);
  return u;
}

std::string QuotedList(const std::vector<const Syntax*>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ", ";
    out += "'" + Usage(*list[i]) + "'";
  }
  return out;
}

// Reads one argument token named `name` into `e`; on failure sets `why`.
bool ReadArg(std::string_view name, std::string_view token, InputScriptEvent& e, std::string& why) {
  auto number = [&](float& field) {
    if (ParseNumber(token, field)) return true;
    why = "'" + std::string(token) + "' is not a number for " + std::string(name);
    return false;
  };
  if (name == "KEY") {
    auto key = KeyCodeFromName(token);
    if (!key) {
      why = "unknown key '" + std::string(token) + "'";
      return false;
    }
    e.key = *key;
    return true;
  }
  if (name == "X") return number(e.position.x);
  if (name == "Y") return number(e.position.y);
  if (name == "DX") return number(e.delta.x);
  if (name == "DY") return number(e.delta.y);
  if (name == "ID") {
    if (ParseNumber(token, e.finger_id) && e.finger_id >= 0) return true;
    why = "'" + std::string(token) + "' is not a finger id (a whole number from 0)";
    return false;
  }
  if (name == "DURATION") {
    if (ParseNumber(token, e.duration) && e.duration >= 0) return true;
    why = "'" + std::string(token) + "' is not a duration in seconds";
    return false;
  }
  // A name is a single token, so it cannot contain blanks, nor '#', which has already started a
  // comment.
  if (name == "NAME") {
    e.target = std::string(token);
    return true;
  }
  // Reached when a table row uses an argument name that has no branch above.
  why = "no reader for " + std::string(name);
  return false;
}

}  // namespace

InputScriptResult InputScript::Parse(std::string_view text) {
  InputScriptResult result;
  // Drops the events gathered so far, so a failed result never carries half a script.
  auto fail = [&](int line, const std::string& what) {
    result.ok = false;
    result.error_line = line;
    result.error = "input line " + std::to_string(line) + ": " + what;
    result.script.events_.clear();
    return result;
  };

  double previous_time = 0;
  // The earlier time as it was spelled in the script, so the message quotes it without number
  // formatting.
  std::string previous_token = "0";
  int line_no = 0;
  size_t pos = 0;
  // With `<=` the text after the last newline is handled as a line too, even if empty. Moving
  // `pos` past `eol` ends the loop, because at the last line `eol` equals the text size.
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++line_no;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto tokens = Split(line);
    if (tokens.empty()) continue;

    InputScriptEvent e;
    e.line = line_no;
    if (!ParseNumber(tokens[0], e.time) || e.time < 0) {
      return fail(line_no, "expected a time in seconds at the start, got '" + std::string(tokens[0]) + "'");
    }
    // Equal times are allowed, and such events keep their line order. The player relies on sorted
    // times, since it stops at the first event that is not due yet.
    if (e.time < previous_time) {
      return fail(line_no, "time " + std::string(tokens[0]) + " is earlier than the time before it (" +
                               previous_token + "); times must not decrease");
    }

    // The longest row whose words open the rest of the line.
    const Syntax* syntax = nullptr;
    size_t word_count = 0;
    for (const auto& s : kSyntaxes) {
      auto words = Split(s.words);
      // The extra 1 is the time token. A row that is no longer than the best match so far is
      // skipped.
      if (words.size() + 1 > tokens.size() || words.size() <= word_count) continue;
      bool match = true;
      for (size_t i = 0; i < words.size() && match; ++i)
        match = IsArgWord(words[i]) || words[i] == tokens[i + 1];
      if (match) {
        syntax = &s;
        word_count = words.size();
      }
    }
    if (!syntax) {
      // Suggest the rows that share the most leading words with the line. "touch canceled" is not a
      // finger id, so the "touch ID ..." rows are no suggestion for it.
      std::vector<const Syntax*> all, same_start;
      // Starts at 1 because a row gets this far only if its first word matches the line.
      size_t best = 1;
      for (const auto& s : kSyntaxes) {
        all.push_back(&s);
        auto words = Split(s.words);
        if (tokens.size() < 2 || words[0] != tokens[1]) continue;
        size_t shared = 1;
        bool plausible = true;
        // Counts the leading words that agree. For "1 touch 2 clik Knob" the "touch began" kind of
        // row shares 1 word and the "touch ID ..." rows share 2, so the list is restarted at the
        // first of those and only they are suggested.
        for (size_t i = 1; i < words.size() && i + 1 < tokens.size(); ++i) {
          // Arguments are tried on a throwaway event, because only the verdict matters here.
          InputScriptEvent scratch;
          std::string why;
          if (IsArgWord(words[i]) && !ReadArg(words[i], tokens[i + 1], scratch, why)) {
            plausible = false;
            break;
          }
          if (!IsArgWord(words[i]) && words[i] != tokens[i + 1]) break;
          shared = i + 1;
        }
        if (!plausible || shared < best) continue;
        if (shared > best) same_start.clear();
        best = shared;
        same_start.push_back(&s);
      }
      if (tokens.size() == 1) return fail(line_no, "expected an event after the time: " + QuotedList(all));
      if (same_start.size() == 1) return fail(line_no, "expected '" + Usage(*same_start[0]) + "'");
      if (!same_start.empty()) return fail(line_no, "expected one of " + QuotedList(same_start));
      return fail(line_no,
                  "unknown event '" + std::string(tokens[1]) + "'; expected one of " + QuotedList(all));
    }

    e.action = syntax->action;
    auto names = Split(syntax->args);
    auto expected = [&](const std::string& why) { return "expected '" + Usage(*syntax) + "' (" + why + ")"; };
    auto words = Split(syntax->words);
    for (size_t i = 0; i < words.size(); ++i) {
      if (!IsArgWord(words[i])) continue;
      std::string why;
      if (!ReadArg(words[i], tokens[i + 1], e, why)) return fail(line_no, expected(why));
      // Set only when ID stands among the words, as in "touch 1 press Lever". In "touch began ID X
      // Y" it is an ordinary argument and the flag stays false.
      if (words[i] == "ID") e.by_touch = true;
    }
    // Arguments follow the time and the words. In "3 touch began 0 100 200" there are 2 words, so
    // the first argument is token 3: ID 0, then X 100 and Y 200.
    size_t first_arg = 1 + word_count;
    for (size_t i = 0; i < names.size(); ++i) {
      size_t t = first_arg + i;
      if (t >= tokens.size()) return fail(line_no, expected("missing " + std::string(names[i])));
      std::string why;
      if (!ReadArg(names[i], tokens[t], e, why)) return fail(line_no, expected(why));
    }
    // Leftover tokens are an error, so a stray value is reported instead of silently ignored.
    if (tokens.size() > first_arg + names.size()) {
      return fail(line_no, expected("unexpected '" + std::string(tokens[first_arg + names.size()]) + "'"));
    }

    previous_time = e.time;
    previous_token = std::string(tokens[0]);
    result.script.events_.push_back(std::move(e));
  }
  result.ok = true;
  return result;
}

// Failures here leave error_line at 0, which tells them apart from a malformed line. An empty file
// is no failure: it parses to a script without events.
InputScriptResult InputScript::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    InputScriptResult r;
    r.error = "input file '" + path + "' cannot be read";
    return r;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  // Opening can succeed and reading still fail; without this check a partly read script could pass
  // as complete.
  if (in.bad()) {
    InputScriptResult r;
    r.error = "input file '" + path + "' cannot be read";
    return r;
  }
  return Parse(buf.str());
}

}  // namespace platform
