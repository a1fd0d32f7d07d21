// A table of host record calls bound to the test host's own record calls over
// an in-memory record store, with the host's call log: the layer under test
// talks to the same host behaviour the plug-ins meet under Wine.
#pragma once

#include <string>
#include <vector>

#include "call_log.h"
#include "host_record_calls.h"
#include "record_calls.h"
#include "record_store.h"

struct StoreHost {
  zhost::RecordStore store;
  zhost::CallLog log;
  zhost::RecordCalls calls{log, [this]() -> zhost::RecordStore* { return &store; }};
  std::vector<std::string> alerts;

  hostapi::HostRecordCalls table() {
    hostapi::HostRecordCalls t;
    t.context = this;
    t.load = [](void* c, uint32_t tag, const void* n, void* b, uint32_t* s, uint32_t v) {
      return static_cast<StoreHost*>(c)->calls.load(tag, n, b, s, v);
    };
    t.save = [](void* c, uint32_t tag, const void* n, const void* b, uint32_t s, uint32_t v) {
      return static_cast<StoreHost*>(c)->calls.save(tag, n, b, s, v);
    };
    t.create = [](void* c, uint32_t tag, void* n, const void* b, uint32_t s, uint32_t v) {
      return static_cast<StoreHost*>(c)->calls.create(tag, n, b, s, v);
    };
    t.next = [](void* c, uint32_t tag, void* n, void* b, uint32_t* s, uint32_t v) {
      return static_cast<StoreHost*>(c)->calls.next(tag, n, b, s, v);
    };
    t.alert = [](void* c, const char* text) {
      auto* host = static_cast<StoreHost*>(c);
      host->alerts.push_back(text);
      host->log.add(std::string("FX_AlertMessage \"") + text + "\"");
    };
    return t;
  }

  // Host calls whose log line starts with the prefix ("FX_SaveEData ot22").
  int callsStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.compare(0, prefix.size(), prefix) == 0;
    return n;
  }
};
