// Record calls with their call-log lines, e.g.
//   FX_LoadEData SOMS 1 0 v=0x0A010000 size=24 got=24 -> 1
#include "record_calls.h"

#include <cstdio>
#include <cstring>

namespace zhost {

// Runs each record call on the store that storeFor picks for the tag and writes one log line for
// it, whether it succeeds or not. The line is begun from the arguments before the call runs,
// because numbers and size can change during it; results are appended on success only. The work
// itself is done by views_, and finish logs the line and turns the outcome into the 1 or 0 that
// callers get.
std::string hexWord(uint32_t value) {
  char buf[12];
  std::snprintf(buf, sizeof buf, "0x%08X", value);
  return buf;
}

namespace {

// Copies the caller's 8 bytes, so the pointer needs no alignment; it must not be null.
RecordNumbers numbersFrom(const void* numbers) {
  RecordNumbers n;
  std::memcpy(n.bytes, numbers, 8);
  return n;
}

// Null numbers are written as such, so a refused call still leaves a readable line.
std::string callLine(const char* name, uint32_t tag, const void* numbers, uint32_t version) {
  std::string line = std::string(name) + " " + tagText(tag);
  line += numbers ? " " + numbersText(tag, numbersFrom(numbers)) : " numbers=null";
  return line + " v=" + hexWord(version);
}

std::string sizeText(const uint32_t* size) { return size ? " size=" + std::to_string(*size) : " size=null"; }

}  // namespace

// Each call returns through here, early refusals included, which is what keeps one log line per
// call.
int16_t RecordCalls::finish(std::string line, bool ok) {
  log_.add(line + " -> " + (ok ? "1" : "0"));
  return ok ? 1 : 0;
}

int16_t RecordCalls::load(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  std::string line = callLine("FX_LoadEData", tag, numbers, version) + (buffer ? "" : " buffer=null") + sizeText(size);
  RecordStore* store = storeFor(tag);
  // The order of the tests matters: numbersFrom reads through the pointer, so a null one, or a
  // missing store, has to end the expression first.
  const bool ok = store && numbers && views_.load(*store, tag, numbersFrom(numbers), buffer, size, version);
  // *size now holds what the call left there, while "size=" earlier in the line shows what the
  // caller passed.
  if (ok) line += " got=" + std::to_string(*size);
  return finish(line, ok);
}

int16_t RecordCalls::save(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  const std::string line = callLine("FX_SaveEData", tag, numbers, version) + " size=" + std::to_string(size);
  RecordStore* store = storeFor(tag);
  return finish(line, store && numbers && views_.save(*store, tag, numbersFrom(numbers), buffer, size, version));
}

// numbers is both input and output here: the view works on the copy n, and the caller's block is
// replaced only when the record was created.
int16_t RecordCalls::create(uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  std::string line = callLine("FX_CreateEData", tag, numbers, version) + " size=" + std::to_string(size);
  RecordStore* store = storeFor(tag);
  if (!store || !numbers) return finish(line, false);
  RecordNumbers n = numbersFrom(numbers);
  const bool ok = views_.create(*store, tag, &n, buffer, size, version);
  if (ok) {
    std::memcpy(numbers, n.bytes, 8);
    line += " new=" + numbersText(tag, n);
  }
  return finish(line, ok);
}

int16_t RecordCalls::remove(uint32_t tag, const void* numbers, uint32_t version) {
  const std::string line = callLine("FX_DeleteEData", tag, numbers, version);
  RecordStore* store = storeFor(tag);
  return finish(line, store && numbers && views_.remove(*store, tag, numbersFrom(numbers), version));
}

// Shared body of next and previous; name serves only the log, while forward picks the direction.
int16_t RecordCalls::step(const char* name, bool forward, uint32_t tag, void* numbers, void* buffer, uint32_t* size,
                          uint32_t version) {
  std::string line = callLine(name, tag, numbers, version) + (buffer ? "" : " buffer=null") + sizeText(size);
  RecordStore* store = storeFor(tag);
  // Leaves before numbersFrom can read a null pointer, still logging the call with result 0.
  if (!store || !numbers) return finish(line, false);
  RecordNumbers n = numbersFrom(numbers);
  const bool ok = forward ? views_.next(*store, tag, &n, buffer, size, version)
                          : views_.previous(*store, tag, &n, buffer, size, version);
  if (ok) {
    // The caller's block becomes the address of the record found, so passing it again carries the
    // walk on from there. On failure it keeps the old address.
    std::memcpy(numbers, n.bytes, 8);
    // A step from SOMS 1 0 to 2 0 that yields 24 bytes adds " found=2 0 got=24".
    line += " found=" + numbersText(tag, n) + " got=" + std::to_string(*size);
  }
  return finish(line, ok);
}

int16_t RecordCalls::next(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return step("FX_NextEData", true, tag, numbers, buffer, size, version);
}

int16_t RecordCalls::previous(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return step("FX_PreviousEData", false, tag, numbers, buffer, size, version);
}

}  // namespace zhost
