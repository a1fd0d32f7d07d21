/*
 * Fills one library-wide table with the font annotations found in the *.FAN files of a folder that
 * the host's settings file names. Loading finds the settings file, reads the folder, then sorts,
 * reads and adds the files one by one. The table's state records why it is empty or that files
 * were loaded. Loading resets the table first, so it can be repeated, and freeing only empties it.
 */
#include "font_annotations_win32.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "library_state.h"

namespace corda {

namespace {

FontAnnotationTable table;

constexpr DWORD kFolderSize = 261;             // 260 characters and the terminator
constexpr DWORD kMaxFileSize = 64u << 20;      // more is not an annotation file; the rest is ignored

// The casts to unsigned char are required: toupper is undefined for the negative values that
// characters above 127 can have.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
  });
}

std::vector<std::string> annotationFiles(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder + "*.FAN").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  // A fixed order decides which files are left out when the font limit ends the loading early.
  std::sort(names.begin(), names.end(), lessIgnoringCase);
  return names;
}

// The file's bytes as far as they can be read.
std::vector<uint8_t> readFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  const DWORD size = GetFileSize(file, nullptr);
  if (size != INVALID_FILE_SIZE) {
    bytes.resize(std::min(size, kMaxFileSize));
    DWORD read = 0;
    // A failed read counts as 0 bytes and a short one keeps what arrived, so the zeros from the
    // first resize are never taken for file contents.
    if (!bytes.empty() && !ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) read = 0;
    bytes.resize(read);
  }
  CloseHandle(file);
  return bytes;
}

}  // namespace

void loadFontAnnotationFiles() {
  // Out of memory: keep what was loaded.
  guarded([] {}, [] {
    // Hosts up to the year 2000 get their own state, and no file is looked at.
    if (hostYear() <= 2000) {
      table.reset(AnnotationState::kNotSupported);
      return;
    }
    char settings[MAX_PATH] = {};
    char folder[kFolderSize] = {};
    // If the settings file cannot be determined, folder stays empty and the case ends as
    // kNoFolder, just like a missing entry.
    if (pFTXW_GetINIFileName(settings) == kOk)
      GetPrivateProfileStringA("Directories", "FontAnnotationDir", "", folder, kFolderSize, settings);
    if (!folder[0]) {
      table.reset(AnnotationState::kNoFolder);
      return;
    }
    table.reset(AnnotationState::kLoaded);
    std::string path(folder);
    if (path.back() != '\\') path += '\\';
    for (const std::string& name : annotationFiles(path)) {
      const std::vector<uint8_t> bytes = readFile(path + name);
      table.addFile(bytes.data(), bytes.size(), name);
      // Checked after each whole file, so the remaining files are not even read once the table is
      // full.
      if (table.fonts().size() >= FontAnnotationTable::kMaxFonts) break;
    }
  });
}

// The table object itself remains, so references from fontAnnotationTable stay valid and then see
// the emptied table.
void freeFontAnnotationFiles() { table.reset(AnnotationState::kNoFolder); }

const FontAnnotationTable& fontAnnotationTable() { return table; }

}  // namespace corda
