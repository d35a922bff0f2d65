#pragma once

#include <QtGlobal>

// The colours a roster cell can carry. Windows turn them into real colours; Hidden is the
// inactive-border colour that makes a drawing's result unreadable when used for text and background alike.
enum class CellColor : quint8 { Default, Red, Blue, White, Black, Hidden };
