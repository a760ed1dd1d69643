#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace sales {

// What a text listing draws on the preview screen in place of the printer: each field where
// it falls, in character columns and lines from the top left, bold or not.
struct TextPreview {
    struct Run {
        QString text;
        int column = 0; // characters from the left edge
        int line = 0;   // from the top, counting from 0
        bool bold = false;
        bool operator==(const Run&) const = default;
    };

    QString title;
    QList<Run> runs;
    bool condensed = false; // drawn in the small font
    int lineCount = 0;

    // The lines as the printer would print them, without control codes: what the preview
    // shows, one text per line.
    QStringList lines() const {
        QStringList result(lineCount, QString());
        for (const Run& run : runs) {
            while (result.size() <= run.line)
                result << QString();
            QString& line = result[run.line];
            if (line.size() < run.column) line += QString(run.column - line.size(), QLatin1Char(' '));
            line = line.left(run.column) + run.text + line.mid(run.column + run.text.size());
        }
        return result;
    }
};

} // namespace sales
