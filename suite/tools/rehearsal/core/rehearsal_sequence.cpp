// Creating figures in series (by measure numbers, after barline styles, after
// structural events) and applying stored measure sequences, each as one host
// edit that is cancelled whole when a record write fails or nothing was
// created.  Portable.
#include "rehearsal_sequence.h"

#include <algorithm>
#include <limits>

#include "rehearsal_commands.h"
#include "rehearsal_labels.h"
#include "rehearsal_records.h"
#include "record_tags.h"

namespace suite::rehearsal {

namespace {

// otAC (measure, index): a Tempo Tool marking.
struct TempoMarkingRecord : hostapi::FixedRecord<12> {
  static constexpr hostapi::Dword<4> rate{};
  static constexpr hostapi::Word<8> factor{};
};

// The word at byte 10 of a text (SODT) or shape (otDO) expression definition.
struct PlaybackHead : hostapi::FixedRecord<12> {
  static constexpr hostapi::Word<10> playback{};
};
constexpr uint16_t kPlaybackKindMask = 0x00FF;
constexpr uint16_t kPlaybackTempo = 1;
constexpr uint16_t kPlaybackGradual = 0x2000;

int LastUsableMeasure(RehearsalDocument& document, const GeneralSettings& settings) {
  return document.measureCount() - std::max<int>(0, settings.lastMeasuresWithout);
}

// One creation run inside an edit: the figure indices from the first figure
// on, what was created, and whether a record write failed.
class Creation {
 public:
  Creation(FigureList& list, const Style& style, const GeneralSettings& settings)
      : list_(list), style_(style), next_(settings.firstFigureIndex) {}

  // Starts the edit and, unless appending, deletes the listed figures in it.
  bool Start(const char* label, bool append) {
    if (!list_.document().startEdit(label)) return false;
    started_ = true;
    if (append || list_.entries().empty()) return true;
    list_.MarkRows(AllRows(list_));
    if (list_.DeleteMarked()) return true;
    failed_ = true;
    return false;
  }

  // A figure at the measure with the next index.  A label the style cannot
  // form uses up its index and writes nothing; a failed record write makes
  // the whole run fail (false).
  bool Create(int16_t measure) {
    const int32_t index = next_++;
    std::string label;
    if (!FigureLabel(index, style_.numberingStyle, style_.excludeJ != 0, &label)) return true;
    if (!list_.CreateFigure(measure, index, style_)) {
      failed_ = true;
      return false;
    }
    ++created_;
    return true;
  }

  // Positions of the figure created last, saved into its assignment.
  bool SetLastPosition(int32_t horizontal, int32_t vertical) {
    RehearsalFigureEntry& entry = list_.entries().back();
    entry.record.set(AssignmentRecord::horizontal, Clamp16(horizontal));
    entry.record.set(AssignmentRecord::vertical, Clamp16(vertical));
    if (list_.document().records().save(kAssignmentTag, entry.recordMeasure, entry.recordIndex, entry.record))
      return true;
    failed_ = true;
    return false;
  }

  // Ends the edit: finished when figures were created, else cancelled (so no
  // figure is deleted without a new one in its place).
  SequenceResult End(bool cancelled = false) {
    SequenceResult result;
    result.created = created_;
    if (!started_) {
      result.outcome = SequenceOutcome::Failed;
      return result;
    }
    if (failed_ || cancelled || created_ == 0) {
      list_.document().cancelEdit();
      result.outcome = failed_     ? SequenceOutcome::Failed
                       : cancelled ? SequenceOutcome::Cancelled
                                   : SequenceOutcome::NoneFound;
      if (result.outcome != SequenceOutcome::NoneFound) result.created = 0;
      return result;
    }
    list_.document().finishEdit();
    result.outcome = SequenceOutcome::Created;
    return result;
  }

  bool Failed() const { return failed_; }

 private:
  static int16_t Clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
  }

  FigureList& list_;
  const Style& style_;
  int32_t next_;
  std::size_t created_ = 0;
  bool started_ = false;
  bool failed_ = false;
};

SequenceResult CreateAt(FigureList& list, const Style& style, const GeneralSettings& settings, const char* label,
                        const std::vector<int16_t>& measures) {
  Creation creation(list, style, settings);
  if (creation.Start(label, settings.appendToExisting != 0))
    for (int16_t m : measures)
      if (!creation.Create(m)) break;
  return creation.End();
}

bool LoadMeasure(hostapi::RecordAccess& records, int measure, MeasureRecord* measureRecord) {
  return records.load(kMeasureRecordTag, static_cast<int16_t>(measure), 0, measureRecord->data(), MeasureRecord::kSize,
                      kSequenceMeasureVersion);
}

// Whether an expression definition sets a playback tempo without being a
// gradual change.
bool SetsTempo(hostapi::RecordAccess& records, int16_t expression, bool shape) {
  PlaybackHead head;
  if (!records.load(shape ? kShapeDefinitionTag : kDefinitionTag, expression, 0, head.data(), PlaybackHead::kSize,
                    kDefinitionVersion))
    return false;
  const auto playback = static_cast<uint16_t>(head.get(PlaybackHead::playback));
  return (playback & kPlaybackKindMask) == kPlaybackTempo && (playback & kPlaybackGradual) == 0;
}

bool MeasureExpressionSetsTempo(hostapi::RecordAccess& records, int16_t measure) {
  for (int16_t i = 0;; ++i) {
    AssignmentRecord assignment;
    if (!records.load(kAssignmentTag, measure, i, &assignment)) return false;
    const bool shape = (static_cast<uint16_t>(assignment.get(AssignmentRecord::flags)) & kAssignShape) != 0;
    if (SetsTempo(records, assignment.get(AssignmentRecord::expression), shape)) return true;
  }
}

bool NoteExpressionSetsTempo(RehearsalDocument& document, int16_t measure, std::vector<hostapi::EntryRecord>* frame) {
  hostapi::RecordAccess& records = document.records();
  const int staves = document.staffCount();
  for (int staff = 1; staff <= staves; ++staff) {
    for (int16_t layer = 0; layer < 4; ++layer) {
      if (!records.showsLayer(static_cast<int16_t>(layer + 1))) continue;
      if (!records.loadFrame(static_cast<int16_t>(staff), measure, layer, frame)) continue;
      for (const hostapi::EntryRecord& entry : *frame) {
        if (!entry.get(hostapi::EntryRecord::hasDetails)) continue;
        const int32_t entryNumber = entry.get(hostapi::EntryRecord::entryNumber);
        for (int16_t i = 0;; ++i) {
          hostapi::EntryDetailRecord detail;
          uint32_t size = hostapi::EntryDetailRecord::kSize;
          if (!records.loadRecord(hostapi::kEntryDetailTag, hostapi::RecordNumbers::entry(entryNumber, i),
                                  detail.data(), &size, records.callerVersion()))
            break;
          const bool text = detail.get(hostapi::EntryDetailRecord::textExpression);
          if (SetsTempo(records, detail.get(hostapi::EntryDetailRecord::expression), !text)) return true;
        }
      }
    }
  }
  return false;
}

// The tests for one measure of the "Other" sheet, with the values remembered
// from measure to measure.
class EventScan {
 public:
  EventScan(RehearsalDocument& document, const GeneralSettings& settings)
      : document_(document), records_(document.records()), settings_(settings), count_(document.measureCount()) {}

  // Whether a figure belongs at measure j.  Every chosen test runs for every
  // measure, so each remembered value follows the document even where an
  // earlier test already decided on a figure.
  bool FigureAt(int j) {
    bool figure = false;
    MeasureRecord measureRecord;
    const bool measureLoaded = LoadMeasure(records_, j, &measureRecord);
    if (settings_.afterBreakRest && j > 1 && j < count_) {
      MeasureRecord previous;
      if (LoadMeasure(records_, j - 1, &previous) &&
          (static_cast<uint16_t>(previous.get(MeasureRecord::flags)) & kMeasBreakRestAfter))
        figure = true;
    }
    const auto flags8 = static_cast<uint16_t>(measureLoaded ? measureRecord.get(MeasureRecord::flags8) : 0);
    if (settings_.afterTimeChange && measureLoaded) {
      const int16_t beats = measureRecord.get(MeasureRecord::beats), duration = measureRecord.get(MeasureRecord::beatDuration);
      if (beats != timeBeats_ || duration != timeDuration_) {
        timeBeats_ = beats;
        timeDuration_ = duration;
        if (j > 1 && !(flags8 & kMeasTimeHidden)) figure = true;
      }
    }
    if (settings_.afterKeyChange && measureLoaded) {
      const int16_t key = measureRecord.get(MeasureRecord::key);
      if (key != key_) {
        key_ = key;
        if (j > 1 && !(flags8 & kMeasKeyHidden)) figure = true;
      }
    }
    if (settings_.tempoChanges && TempoChangeAt(static_cast<int16_t>(j)) && j > 1) figure = true;
    return figure;
  }

 private:
  // The first chosen source that qualifies decides; a qualifying expression
  // makes the next single Tempo Tool marking count as a change.
  bool TempoChangeAt(int16_t measure) {
    if (settings_.tempoFromMeasureExpressions && MeasureExpressionSetsTempo(records_, measure)) {
      ResetTool();
      return true;
    }
    if (settings_.tempoFromTempoTool && ToolChangeAt(measure)) return true;
    if (settings_.tempoFromNoteExpressions && NoteExpressionSetsTempo(document_, measure, &frame_)) {
      ResetTool();
      return true;
    }
    return false;
  }

  bool ToolChangeAt(int16_t measure) {
    TempoMarkingRecord marking;
    if (!records_.load(kTempoToolTag, measure, 0, &marking)) return false;
    if (records_.exists(kTempoToolTag, measure, 1, TempoMarkingRecord::kSize)) {
      ResetTool();
      return false;
    }
    const int32_t rate = marking.get(TempoMarkingRecord::rate);
    const int16_t factor = marking.get(TempoMarkingRecord::factor);
    if (rate == toolRate_ && factor == toolFactor_) return false;
    toolRate_ = rate;
    toolFactor_ = factor;
    return true;
  }
  void ResetTool() { toolRate_ = 0, toolFactor_ = 0; }

  RehearsalDocument& document_;
  hostapi::RecordAccess& records_;
  const GeneralSettings& settings_;
  const int count_;
  int16_t timeBeats_ = 0, timeDuration_ = 0, key_ = 0;
  int32_t toolRate_ = 0;
  int16_t toolFactor_ = 0;
  std::vector<hostapi::EntryRecord> frame_;
};

// Whether a figure belongs at measure i (2..) after the barline at the end of
// measure i - 1 or at the beginning of a repeat in i.
bool BarlineFigureAt(hostapi::RecordAccess& records, const GeneralSettings& settings, int i) {
  MeasureRecord previous;
  if (LoadMeasure(records, i - 1, &previous)) {
    const int barline = (static_cast<uint16_t>(previous.get(MeasureRecord::flags)) & kBarlineMask) >> kBarlineShift;
    // The boxes in order: double (2), final (5), solid (4), dashed (3), tick (6).
    static constexpr int kBarlineOfBox[5] = {2, 5, 4, 3, 6};
    for (int box = 0; box < 5; ++box)
      if (settings.barlineStyles[box] && barline == kBarlineOfBox[box]) return true;
  }
  if (!settings.barlineStyles[5]) return false;
  MeasureRecord measureRecord;
  return LoadMeasure(records, i, &measureRecord) &&
         (static_cast<uint16_t>(measureRecord.get(MeasureRecord::flags)) & kMeasBeginsRepeat) != 0;
}

}  // namespace

std::vector<int16_t> ReoccurringMeasures(int start, int each, int measureCount) {
  std::vector<int16_t> measures;
  if (start < 1 || each < 1) return measures;
  for (int64_t m = start; m < measureCount; m += each) measures.push_back(static_cast<int16_t>(m));
  return measures;
}

bool CustomMeasures(RehearsalDocument& document, const std::string& text, std::vector<int16_t>* measures,
                    std::string* badToken) {
  measures->clear();
  const int count = document.measureCount();
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(kCustomSequenceDelimiters, at);
    const std::string token = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    if (token.empty()) continue;
    const int m = document.stringToMeasure(token);
    if (m < 1 || m > count) {
      measures->clear();
      if (badToken) *badToken = token;
      return false;
    }
    measures->push_back(static_cast<int16_t>(m));
  }
  return true;
}

SequenceResult CreateByMeasures(FigureList& list, const Style& style, const GeneralSettings& settings,
                                const std::vector<int16_t>& measures) {
  const int last = LastUsableMeasure(list.document(), settings);
  std::vector<int16_t> targets;
  for (int16_t m : measures)
    if (m >= 1 && m <= last) targets.push_back(m);
  if (targets.empty()) return {};
  return CreateAt(list, style, settings, kUndoCreateByMeasures, targets);
}

SequenceResult CreateByBarlines(FigureList& list, const Style& style, const GeneralSettings& settings) {
  // Only measures that can get a figure are looked at, so a match that could
  // create nothing (a repeat at measure 1, a barline among the last measures)
  // never lets the listed figures be deleted.
  hostapi::RecordAccess& records = list.document().records();
  const int last = LastUsableMeasure(list.document(), settings);
  std::vector<int16_t> targets;
  for (int i = 2; i <= last; ++i)
    if (BarlineFigureAt(records, settings, i)) targets.push_back(static_cast<int16_t>(i));
  SequenceResult result;
  if (targets.empty()) {
    result.outcome = SequenceOutcome::NoneFound;
    return result;
  }
  return CreateAt(list, style, settings, kUndoCreateByBarlines, targets);
}

SequenceResult CreateByOtherEvents(FigureList& list, const Style& style, const GeneralSettings& settings) {
  RehearsalDocument& document = list.document();
  const int last = LastUsableMeasure(document, settings);
  if (last <= 0) {
    SequenceResult result;
    result.outcome = SequenceOutcome::NoneFound;
    return result;
  }
  Creation creation(list, style, settings);
  if (!creation.Start(kUndoCreateByOther, settings.appendToExisting != 0)) return creation.End();
  EventScan scan(document, settings);
  bool cancelled = false;
  document.startProgress(last);
  for (int j = 1; j <= last; ++j) {
    if (!document.progress(j)) {
      cancelled = true;
      break;
    }
    if (scan.FigureAt(j) && !creation.Create(static_cast<int16_t>(j))) break;
  }
  document.endProgress();
  return creation.End(cancelled);
}

SequenceResult ApplySequence(FigureList& list, const Style& style, const GeneralSettings& settings,
                             const MeasureSequence& sequence, bool withPositions) {
  RehearsalDocument& document = list.document();
  const int last = LastUsableMeasure(document, settings);
  if (last <= 0 || sequence.measures.empty()) return {};
  Creation creation(list, style, settings);
  if (creation.Start(kUndoApplySequence, settings.appendToExisting != 0)) {
    for (std::size_t i = 0; i < sequence.measures.size(); ++i) {
      const int m = document.stringToMeasure(sequence.measures[i]);
      if (m < 1 || m > last) continue;
      const std::size_t before = list.entries().size();
      if (!creation.Create(static_cast<int16_t>(m))) break;
      // A position the stored sequence lacks leaves the style's default.
      if (!withPositions || list.entries().size() == before) continue;
      if (i >= sequence.horizontal.size() || i >= sequence.vertical.size()) continue;
      if (!creation.SetLastPosition(sequence.horizontal[i], sequence.vertical[i])) break;
    }
  }
  return creation.End();
}

}  // namespace suite::rehearsal
