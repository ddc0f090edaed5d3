#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "fixtures/LogRecorder.h"
#include "platform/core/Log.h"

namespace {

// Outside text (a document's address, a picture's bytes) must never start a log line of its own.
TEST(LogTest, ControlCharactersInAMessageAreEscapedOnEveryOutput) {
  const std::string path = ::testing::TempDir() + "log_escape_test.txt";
  std::remove(path.c_str());
  ASSERT_TRUE(platform::Log::OpenFile(path));
  LogRecorder rec;
  platform::Log::Info("exit view preloads http://a.test/\n[error] forged\r\tend\x1b[2J\\x");
  platform::Log::OpenFile("/dev/null");
  const std::string expected = "exit view preloads http://a.test/\\n[error] forged\\r\\tend\\x1b[2J\\x";
  ASSERT_EQ(rec.lines().size(), 1u);
  EXPECT_EQ(rec.lines()[0], expected);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[info] " + expected + "\n");
  // Printable text, including UTF-8, passes as it is.
  EXPECT_EQ(platform::Log::Escape("Zürich 100%"), "Zürich 100%");
}

}  // namespace
