// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// A player's name is free text, and some characters act on the text around them instead of
// showing: controls, line and paragraph breaks, bidi embeddings, overrides, isolates and marks,
// and the zero-width and blank characters that hide or fake a letter. Each of them shows as
// U+FFFD, so that what a name holds can be seen.
QString VisibleName(std::string_view utf8);

// `text` in a directional isolate (FSI .. PDI): whatever its direction, it moves nothing around
// it.
QString Isolated(const QString& text);

// A name as it may stand among other text, drawn or told: visible and isolated.
QString ShownName(std::string_view utf8);
