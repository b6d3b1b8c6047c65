/*
 * Turns a chapter's record into text and back, value by value. The values carry no names, so
 * AppendChapter and ReadChapter must keep the same field order.
 */
#include "save/chapter_values.h"

#include <algorithm>

void AppendChapter(std::string& out, const ChapterRecord& record) {
  AppendValue(out, record.continueCourage);
  AppendValue(out, record.bestMedal);
  AppendValue(out, record.bestCharges);
  AppendValue(out, record.lastCharges);
  AppendValue(out, record.continueLevel);
  AppendValue(out, record.continueCharges);
}

void ReadChapter(ValueReader& reader, ChapterRecord& record) {
  reader.Read(record.continueCourage);
  reader.Read(record.bestMedal);
  reader.Read(record.bestCharges);
  reader.Read(record.lastCharges);
  reader.Read(record.continueLevel);
  reader.Read(record.continueCharges);
}

// Run after reading, since a file can hold any number: a medal of 7 becomes 3, a count of -1
// becomes 0.
void ClampChapter(ChapterRecord& record) {
  record.bestMedal = std::clamp(record.bestMedal, 0, 3);
  record.lastCharges = std::clamp(record.lastCharges, 0, 9);
  record.bestCharges = std::clamp(record.bestCharges, 0, 9);
  record.continueCharges = std::clamp(record.continueCharges, 0, 9);
  record.continueCourage = std::clamp(record.continueCourage, 0, 9);
}
