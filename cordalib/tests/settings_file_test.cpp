/*
 * Checks how the settings file path is chosen: from an -i or -I option on the command line, or
 * else as FINALE.INI beside the executable. The function writes into a buffer supplied by the
 * caller and returns 0 or an error code, so the tests check both the text and the limits of that
 * buffer.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Passed separately from the command line, and it alone supplies the folder for the default and
// for relative option values. That is why an empty command line still gives a full path.
constexpr const char* kExe = "C:\\Finale\\FINALE.EXE";

TEST(SettingsFilePath, FromTheCommandLine) {
  struct Case {
    const char* commandLine;
    const char* path;
  } cases[] = {
      {"C:\\Finale\\FINALE.EXE", "C:\\Finale\\FINALE.INI"},
      {"", "C:\\Finale\\FINALE.INI"},
      {"FINALE.EXE -iD:\\x.ini", "D:\\x.ini"},
      {"FINALE.EXE -iD:\\x.ini -foo", "D:\\x.ini"},  // the blank after the value is not part of it
      {"FINALE.EXE -I\"D:\\a b\\x.ini\"", "D:\\a b\\x.ini"},  // quotes are not part of it
      {"FINALE.EXE -i\"D:\\a b\\x.ini\" next", "D:\\a b\\x.ini"},
      {"FINALE.EXE -isettings.ini", "C:\\Finale\\settings.ini"},
      {"FINALE.EXE -i\"my settings.ini\"", "C:\\Finale\\my settings.ini"},
      {"FINALE.EXE -i\\\\server\\s.ini", "\\\\server\\s.ini"},
      {"FINALE.EXE -Iupper.ini", "C:\\Finale\\upper.ini"},
      {"FINALE.EXE -Ia.ini -ib.ini", "C:\\Finale\\b.ini"},  // " -i" is looked for first
      {"   FINALE.EXE -iD:\\x.ini", "D:\\x.ini"},
      {"\"C:\\Program Files -iX\\FINALE.EXE\" -iD:\\y.ini", "D:\\y.ini"},  // the quoted program is skipped
      {"C:\\F-iX\\FINALE.EXE", "C:\\Finale\\FINALE.INI"},
      // No usable option.
      {"FINALE.EXE -i other.ini", "C:\\Finale\\FINALE.INI"},
      {"FINALE.EXE -i\"unclosed.ini", "C:\\Finale\\FINALE.INI"},
      {"FINALE.EXE -i\"\"", "C:\\Finale\\FINALE.INI"},
      {"FINALE.EXE -i", "C:\\Finale\\FINALE.INI"},
      {"FINALE.EXE-iD:\\x.ini", "C:\\Finale\\FINALE.INI"},
      {"\"C:\\unclosed -iD:\\x.ini", "C:\\Finale\\FINALE.INI"},
  };
  for (const Case& c : cases) {
    char buffer[corda::kSettingsPathSize];
    // Stops the test on failure, because the buffer is uninitialised and comparing it would mean
    // nothing.
    ASSERT_EQ(corda::settingsFilePath(c.commandLine, kExe, buffer), 0) << c.commandLine;
    EXPECT_STREQ(buffer, c.path) << c.commandLine;
  }
}

TEST(SettingsFilePath, ExecutableWithoutFolder) {
  char buffer[corda::kSettingsPathSize];
  ASSERT_EQ(corda::settingsFilePath("x -ia.ini", "FINALE.EXE", buffer), 0);
  // Without a backslash in the executable path there is no folder to put in front, so the relative
  // value stays as it is.
  EXPECT_STREQ(buffer, "a.ini");
}

TEST(SettingsFilePath, NeverWritesPastTheBuffer) {
  // Folder + "FINALE.INI" of exactly 259 characters fits; one more does not.
  const std::string folder = "C:\\" + std::string(259 - 3 - 1 - 10, 'd') + "\\";
  // Eight spare bytes filled with '#' lie behind the size the function may use, so a write past
  // the end would show.
  char buffer[corda::kSettingsPathSize + 8];
  std::memset(buffer, '#', sizeof buffer);
  ASSERT_EQ(corda::settingsFilePath("x", folder + "FINALE.EXE", buffer), 0);
  EXPECT_EQ(std::strlen(buffer), 259u);

  std::memset(buffer, '#', sizeof buffer);
  // The added folder makes the path 261 characters long. The call must fail with 13, leave an
  // empty string and keep the first spare byte unchanged.
  EXPECT_EQ(corda::settingsFilePath("x", "C:\\e" + folder.substr(2) + "FINALE.EXE", buffer), 13);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[corda::kSettingsPathSize], '#');

  const std::string longValue = "x -iD:\\" + std::string(300, 'v');
  // The length limit applies to a path from the option as well as to the default one.
  EXPECT_EQ(corda::settingsFilePath(longValue, kExe, buffer), 13);
  EXPECT_EQ(corda::settingsFilePath("x", kExe, nullptr), 2);
}

}  // namespace
