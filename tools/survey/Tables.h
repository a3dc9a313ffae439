#pragma once

#include "survey/Survey.h"

// Markdown tables of a survey's records.

/// A row for each level.
void PrintLevels(const Survey& survey, const std::vector<Record>& records);
/// A row for each chapter, with what each hero cleared there.
void PrintChapters(const Survey& survey, const std::vector<Record>& records);
