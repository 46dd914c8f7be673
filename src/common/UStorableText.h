#pragma once
// Whether one text can be stored in a question file as it is, and what keeps it out when not.

#include <QString>
#include <QStringView>

// What in the text cannot be stored ("sortörés (LF)", "„ω” (U+03C9)", …), or an empty string when
// it all can. `endOfLine`: the text ends its line (answer 4), where a trailing CR would be lost.
QString UnstorableCharacter(QStringView text, bool endOfLine);
