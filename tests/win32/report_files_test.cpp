// The temporary file pair of a report: unique "ZLT" names ending in ".html"
// in the temporary folder, text-mode lines, everything removed at the end,
// and a folder that cannot take files reported with nothing left behind.
// Win32.
#include <windows.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/report.h"
#include "report_files_win32.h"

using framework::TF_ReportFiles;

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Binary mode keeps the CR LF pairs as they lie on disk; a text-mode read would fold them to LF
// and the line end check would fail.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole string comes
// back.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// Counts the files of the temporary folder the pairs' prefix names.
int ZltFiles() {
  char folder[MAX_PATH + 1];
  GetTempPathA(sizeof folder, folder);
  WIN32_FIND_DATAA found;
  const HANDLE find = FindFirstFileA((std::string(folder) + "ZLT*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  // The first match already came with the handle, so it is counted before the next one is asked
  // for.
  do ++count;
  while (FindNextFileA(find, &found));
  FindClose(find);
  return count;
}

}  // namespace

TEST(ReportFiles, TwoUniqueHtmlFilesWrittenInTextModeAndAllRemoved) {
  // A baseline rather than zero, since other ZLT files may already lie in the folder.
  const int before = ZltFiles();
  // Declared outside the block: the pairs are destroyed at its closing brace and the paths are
  // checked after that.
  std::string plainPath, previewPath;
  {
    TF_ReportFiles first, second;
    std::string error;
    ASSERT_TRUE(first.Create(&error)) << error;
    ASSERT_TRUE(second.Create(&error)) << error;
    plainPath = first.PlainPath();
    previewPath = first.PreviewPath();
    for (const std::string& path : {first.PlainPath(), first.PreviewPath()}) {
      EXPECT_EQ(BaseName(path).rfind("ZLT", 0), 0u) << path;
      EXPECT_EQ(path.substr(path.size() - 5), ".html") << path;
      EXPECT_TRUE(Exists(path));
    }
    EXPECT_NE(first.PlainPath(), first.PreviewPath());
    EXPECT_NE(first.PlainPath(), second.PlainPath());
    EXPECT_NE(first.PreviewPath(), second.PreviewPath());
    EXPECT_EQ(TF_ReportFiles::Url(first.PlainPath()), "file:///" + first.PlainPath());

    TF_Report report;
    ASSERT_TRUE(report.Open(first.Plain(), first.Preview()));
    report.WriteTitle("Staves");
    ASSERT_TRUE(report.Close());
    // Both files are closed before they are read back, so no text is still waiting in a buffer.
    ASSERT_TRUE(first.Plain().Close());
    ASSERT_TRUE(first.Preview().Close());
    const std::string plain = ReadBytes(plainPath);
    EXPECT_NE(plain.find("\r\n<html>\r\n"), std::string::npos) << plain;  // text mode: CR LF line ends
    EXPECT_NE(plain.find("Staves"), std::string::npos);
    EXPECT_EQ(plain, ReadBytes(previewPath));
  }
  EXPECT_FALSE(Exists(plainPath));
  EXPECT_FALSE(Exists(previewPath));
  EXPECT_EQ(ZltFiles(), before) << "a reserved name or a report file was left in the temporary folder";
}

TEST(ReportFiles, FolderThatCannotTakeFilesIsReportedWithNothingLeft) {
  char saved[MAX_PATH + 1] = {};
  const DWORD had = GetEnvironmentVariableA("TMP", saved, sizeof saved);
  // GetTempPathA looks at TMP first and does not check that the folder exists, so Create is handed
  // a path where no file can be made.
  SetEnvironmentVariableA("TMP", "C:\\no such folder\\for reports");
  TF_ReportFiles files;
  std::string error;
  EXPECT_FALSE(files.Create(&error));
  EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
  EXPECT_TRUE(files.PlainPath().empty());
  EXPECT_FALSE(files.Plain().Write("<html>"));
  // A length of 0 is taken as TMP not set, and a null value removes it again; otherwise later
  // tests would inherit the bad folder.
  SetEnvironmentVariableA("TMP", had ? saved : nullptr);
}
