#pragma once
// Large documents for the benchmarks, with texts like a real question set's: a question of about
// ninety characters and four short answers, Hungarian words with their accented letters, the
// correct answer marked somewhere among the four.

#include "UCtg.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace bench {

inline const QStringList &Words()
{
    static const QStringList words = {
        QStringLiteral("király"),    QStringLiteral("folyó"),     QStringLiteral("hegység"),   QStringLiteral("évben"),
        QStringLiteral("született"), QStringLiteral("magyar"),    QStringLiteral("költő"),     QStringLiteral("regény"),
        QStringLiteral("főváros"),   QStringLiteral("tó"),        QStringLiteral("csata"),     QStringLiteral("híres"),
        QStringLiteral("zeneszerző"), QStringLiteral("festmény"), QStringLiteral("állat"),     QStringLiteral("növény"),
        QStringLiteral("legnagyobb"), QStringLiteral("első"),     QStringLiteral("város"),     QStringLiteral("ország"),
        QStringLiteral("szigetén"),  QStringLiteral("nevű"),      QStringLiteral("írta"),      QStringLiteral("a"),
        QStringLiteral("az"),        QStringLiteral("és"),        QStringLiteral("melyik"),    QStringLiteral("mikor"),
        QStringLiteral("tudós"),     QStringLiteral("felfedező"), QStringLiteral("kötetét"),   QStringLiteral("színész"),
        QStringLiteral("Petőfi"),    QStringLiteral("Duna"),      QStringLiteral("Kossuth"),   QStringLiteral("Tisza"),
        QStringLiteral("Balaton"),   QStringLiteral("úszó"),      QStringLiteral("győzött"),   QStringLiteral("épült")};
    return words;
}

// `categories` categories of `perCategory` questions each, the same for the same seed. Every
// question text starts with "Melyik", which a search can count on.
inline QList<TCtg> MakeDocument(int categories, int perCategory, quint32 seed = 1)
{
    QRandomGenerator random(seed);
    const QStringList &words = Words();
    const auto some = [&](int from, int to) {
        QString text;
        const int n = from + random.bounded(to - from + 1);
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                text += QLatin1Char(' ');
            text += words.at(random.bounded(static_cast<int>(words.size())));
        }
        return text;
    };
    QList<TCtg> document;
    for (int c = 0; c < categories; ++c) {
        TCtg ctg;
        ctg.Name = QStringLiteral("Kategória %1: %2").arg(c + 1).arg(some(1, 3));
        for (int q = 0; q < perCategory; ++q) {
            TQst qst{QStringLiteral("Melyik %1 %2. alkalommal, %3?").arg(some(6, 10)).arg(q + 1).arg(some(2, 4)),
                     some(1, 2), some(1, 3), some(1, 2), QString::number(1000 + random.bounded(1000))};
            qst.answer(1 + random.bounded(4)).prepend(QLatin1Char('&'));
            ctg.AddQst(qst);
        }
        ctg.Squeeze();
        document.append(ctg);
    }
    return document;
}

// Characters of text a document holds.
inline qsizetype TextSize(const QList<TCtg> &document)
{
    qsizetype size = 0;
    for (const TCtg &ctg : document) {
        size += ctg.Name.size();
        for (int q = 0; q < ctg.QstCount(); ++q)
            size += ctg.TextLength(q);
    }
    return size;
}

} // namespace bench
