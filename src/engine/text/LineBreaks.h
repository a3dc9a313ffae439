#pragma once

/// Whether a character draws nothing: a space or a control character.
bool IsBlank(char32_t character);

/// Whether a line may wrap between two neighbours: after a space or a hyphen, and anywhere in Chinese except before
/// a closing mark and after an opening one.
bool CanBreakBetween(char32_t before, char32_t after);
