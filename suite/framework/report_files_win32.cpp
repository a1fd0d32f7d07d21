// The temporary file pair of a report.  Win32.
#include "report_files_win32.h"

#include <windows.h>

namespace framework {

namespace {

// The system's name with its first ".TMP" (else ".tmp") made ".html", or
// ".html" appended.
std::string HtmlName(const std::string& name) {
  for (const char* extension : {".TMP", ".tmp"}) {
    const size_t at = name.find(extension);
    if (at != std::string::npos) return name.substr(0, at) + ".html" + name.substr(at + 4);
  }
  return name + ".html";
}

std::string SystemError(const char* what, const std::string& path) {
  return std::string(what) + " \"" + path + "\" (error " + std::to_string(GetLastError()) + ")";
}

}  // namespace

TF_ReportFiles::~TF_ReportFiles() { RemoveAll(); }

std::string TF_ReportFiles::Url(const std::string& path) { return "file:///" + path; }

bool TF_ReportFiles::MakeOne(const std::string& folder, std::string* reserved, std::string* path, std::string* error) {
  // GetTempFileName creates its file, so each attempt gets a name nobody
  // holds; the ".html" beside it is then created only when it does not exist.
  for (int attempt = 0; attempt < 16; ++attempt) {
    char name[MAX_PATH];
    if (!GetTempFileNameA(folder.c_str(), "ZLT", 0, name)) {
      *error = SystemError("Cannot create a temporary file in", folder);
      return false;
    }
    const std::string html = HtmlName(name);
    const HANDLE file = CreateFileA(html.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      DeleteFileA(name);
      continue;
    }
    CloseHandle(file);
    *reserved = name;
    *path = html;
    return true;
  }
  *error = "Cannot create a report file in \"" + folder + "\"";
  return false;
}

bool TF_ReportFiles::Create(std::string* error) {
  RemoveAll();
  char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH) {
    *error = "The temporary folder cannot be found";
    return false;
  }
  if (!MakeOne(folder, &plainReserved_, &plainPath_, error) ||
      !MakeOne(folder, &previewReserved_, &previewPath_, error)) {
    RemoveAll();
    return false;
  }
  if (!plain_.Open(plainPath_) || !preview_.Open(previewPath_)) {
    *error = SystemError("Cannot open the report file", plain_.Close() ? previewPath_ : plainPath_);
    RemoveAll();
    return false;
  }
  return true;
}

void TF_ReportFiles::RemoveAll() {
  plain_.Close();
  preview_.Close();
  for (std::string* name : {&plainPath_, &previewPath_, &plainReserved_, &previewReserved_}) {
    if (!name->empty()) DeleteFileA(name->c_str());
    name->clear();
  }
}

}  // namespace framework
