// Records whose layout depends on the host year: the store keeps each such
// record once, and the record calls serve it in the layout that the year the
// host plays would give the caller.  Portable.
//
// Text block, tag SOTX (block, 0):
//   stored   the 48-byte layout (word 0 the raw text number, the frame, line
//            spacing, flags, inset and border of the older hosts), followed by
//            the 24 bytes that only the 2004 layout has once a caller wrote
//            them (72 bytes then);
//   served   hosts up to 2003: the 48-byte layout to every caller.  Hosts from
//            2004: the 26-byte layout to callers whose version word is
//            0x09000000 or more (word 0 the raw text number shared with the
//            48-byte layout, then its own 24 bytes), the 48-byte layout to
//            older callers.
// Shape expression definition, tag otDO (expression, 0), the same way:
//   stored   the 12-byte layout (word 4 tempo value, word 6 beat, word 10
//            playback flags), followed by the 2004 layout's own 32 bytes
//            once a caller of 2004 wrote them (44 bytes then);
//   served   as text blocks: the 34-byte layout (word 0 shared, then its own
//            32 bytes) to callers of 0x09000000 or more on hosts from 2004,
//            else the 12-byte layout.
// Text expression definition, tag SODT (expression, 0), variable sizes:
//   older    the font number (low byte) and size (high byte) in word 0, the
//            style bits in word 2, words 4..8, the flag word at 10, the text
//            from 12, NUL-terminated, and one spare byte (14 + text length);
//   later    34 fixed bytes (word 0 the text block SOTX holding the later
//            layout's text, bytes 2..9 and 12..33 its own, the flag word at
//            10 shared with the older layout) followed by the description,
//            NUL-terminated and padded to an even size (36 bytes with none);
//   stored   the older layout, followed by the later layout's own bytes
//            (bytes 0..9, 12..33, the description) once a caller of 2004
//            wrote them;
//   served   as text blocks: the later layout to callers of 0x09000000 or
//            more on hosts from 2004, else the older one.  The two texts are
//            separate fields: the host does not link the inline text to the
//            text block that word 0 of the later layout names.
// Staff system, old layout, tag SOSS (system, 0):
//   stored   as the new 24-byte record 0x4F025353 (system, 0);
//   served   20 bytes: old word 0 = new word 20; words 2, 4, 6, 8 the same;
//            old 10 = new 12; old bytes 12-15 = new word 16 sign-extended;
//            old 16 = new 18; old 18 = new 10 (a caller reading 22 bytes
//            gets these 20 and keeps its last two).  A save
//            writes these back (the low word of bytes 12-15), sets new word 14
//            to 0 and keeps new words 0 and 22 (96 for a new system), which
//            the old layout has no room for.
// A save in a served layout changes only what that layout holds; a short
// save replaces the start of the layout and keeps the rest.
//
// Every other record is served as stored.
#pragma once

#include <cstdint>
#include <functional>

#include "record_store.h"

namespace zhost {

class RecordViews {
 public:
  // hostVersion gives the raw version word the host plays (0x05000005 for
  // 2000 ... 0x0A000000 for 2005); without it every record is served as stored.
  explicit RecordViews(std::function<uint32_t()> hostVersion = {}) : hostVersion_(std::move(hostVersion)) {}

  // The FX_ record calls of RecordStore, in the served layout for a caller
  // passing this version word.
  bool load(const RecordStore& store, uint32_t tag, const RecordNumbers& numbers, void* buffer, uint32_t* size,
            uint32_t version) const;
  bool save(RecordStore& store, uint32_t tag, const RecordNumbers& numbers, const void* data, uint32_t size,
            uint32_t version) const;
  bool create(RecordStore& store, uint32_t tag, RecordNumbers* numbers, const void* data, uint32_t size,
              uint32_t version) const;
  bool remove(RecordStore& store, uint32_t tag, const RecordNumbers& numbers, uint32_t version) const;
  bool next(const RecordStore& store, uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size,
            uint32_t version) const;
  bool previous(const RecordStore& store, uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size,
                uint32_t version) const;

  // A served layout: the tag its records are stored under, the stored bytes
  // as served, and the stored bytes after a save of served bytes over what
  // was stored (null: nothing yet); servedSize 0: the layout's size varies,
  // and a save longer than what is served is taken whole.
  struct View {
    uint32_t storedTag;
    Bytes (*serve)(const Bytes& stored);
    Bytes (*store)(const Bytes& served, const Bytes* before);
    uint32_t servedSize;
  };
  // Null when the record is served as stored.
  const View* viewOf(uint32_t tag, uint32_t version) const;

 private:
  std::function<uint32_t()> hostVersion_;
};

}  // namespace zhost
