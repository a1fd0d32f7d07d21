// The figures of the open document under the active style: the figure
// entries in list order, their recognition, and the record operations that
// create, rewrite, delete, renumber and de-duplicate them.  Nothing here
// starts or ends a host edit (rehearsal_commands does); every operation says
// whether it succeeded and how far it got.  Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rehearsal_document.h"
#include "rehearsal_records.h"
#include "rehearsal_style.h"

namespace suite::rehearsal {

using Style = ZLSTRUCT_REHEARSALNUM_STYLE;

// One figure shown in the list.
struct RehearsalFigureEntry {
  int16_t recordMeasure = 0;  // the numbers of its otDY record
  int16_t recordIndex = 0;
  AssignmentRecord record;    // a copy of it
  int16_t targetMeasure = 0;  // where the next rewrite puts it
  int32_t figureIndex = 0;
  StaffAssignment assignment;
  std::string label;          // the stored label text
  bool deleteMark = false;
  bool deleted = false;       // work flag while deleting

  // The entry of the assignment record at (measure, index), targeted where
  // it stands, its staff assignment decoded from the record.
  static RehearsalFigureEntry At(int16_t measure, int16_t index, const AssignmentRecord& record,
                                 int32_t figureIndex, std::string label);
};

// The enclosure record a style's definitions get.
EnclosureRecord EnclosureFromStyle(const Style& style);

// Row numbers in list order (the list's selection).
using RowSet = std::vector<std::size_t>;

class FigureList {
 public:
  explicit FigureList(RehearsalDocument& document) : document_(document) {}

  RehearsalDocument& document() { return document_; }
  std::vector<RehearsalFigureEntry>& entries() { return entries_; }
  const std::vector<RehearsalFigureEntry>& entries() const { return entries_; }

  // Recognition: every measure-attached text expression whose definition
  // matches the style and whose text is one of its labels.  Null: empty list.
  void Load(const Style* activeStyle);

  // Whether a definition (its record bytes, and its enclosure when it has
  // one) matches the style; forReuse adds the break-rest test (hosts from 2002).
  bool Matches(const std::vector<uint8_t>& definition, const EnclosureRecord* enclosure, const Style& style,
               bool forReuse);
  // The label a definition shows (inline tags stripped on 2002 and 2003).
  std::string DefinitionLabel(const std::vector<uint8_t>& definition);

  // The expression number of a definition for the label under the style,
  // found or created; 0 on failure.
  int16_t FindOrCreateDefinition(const std::string& label, const Style& style);
  // A new figure at the measure with the index; appended to the list.  False
  // (nothing appended) when the label, definition or assignment fails.
  bool CreateFigure(int16_t measure, int32_t figureIndex, const Style& style);

  // New assignments for the rows (at their target measures with their indices,
  // keeping positions, word 6, staff assignment and individual positioning),
  // then the old ones deleted: only those whose new copy was written.  Returns
  // the number rewritten; stops at the first failure (rewritten < rows.size()).
  std::size_t Rewrite(const RowSet& rows, const Style& style);
  // Deletes the marked rows' assignments (highest index first within a
  // measure) and removes the rows.  False at the first failed deletion.
  bool DeleteMarked();
  void MarkRows(const RowSet& rows);

  // New figure indices for the rows (distinct values or distinct measures in
  // ascending order, then + start); no end marker, any value is walked.
  void Renumber(const RowSet& rows, int32_t start, bool byMeasure);
  // Figure = measure number (numbering style 3 only): false, nothing changed,
  // when a measure's text is not a label of the style.
  bool SetIndicesFromMeasures(const RowSet& rows, const Style& style);
  // Marks every later duplicate of an unmarked figure; the number marked.
  std::size_t MarkDuplicates();

  // A style from a text expression definition; false when it cannot be read.
  bool StyleFromExpression(int16_t expression, Style* style);

  // A text expression definition's bytes, read whole; false when it does not
  // exist or is shorter than its head.
  bool LoadDefinition(int16_t expression, std::vector<uint8_t>* definition);

 private:
  // A new assignment for the figure at the measure (the label's definition
  // found or created, the measure flagged as carrying expressions): its
  // record index and record.  False when the label, the definition or the
  // assignment fails.
  bool CreateAssignment(int16_t measure, int32_t figureIndex, const Style& style, int16_t* index,
                        AssignmentRecord* record);
  bool SaveLaterDescription(int16_t expression, const Style& style);

  RehearsalDocument& document_;
  std::vector<RehearsalFigureEntry> entries_;
};

}  // namespace suite::rehearsal
