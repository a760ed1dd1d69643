#pragma once

#include "reports/RecordingPageSink.h"

#include <QList>
#include <QStringList>
#include <map>
#include <utility>

namespace testing_support {

// A line of a recorded report: its page and the texts written on it, left to right.
struct PrintedLine {
    int page = 0;
    QStringList texts;
};

// The printed lines of a report recorded by a RecordingPageSink, page by page from the
// top: the reading of a report body that tests compare. Use this, not a local copy.
inline QList<PrintedLine> printedLines(const reports::RecordingPageSink& sink) {
    std::map<std::pair<int, double>, QStringList> byLine;
    int page = 0;
    for (const auto& c : sink.calls) {
        if (c.kind == reports::RecordingPageSink::Kind::BeginPage) page = c.page;
        if (c.kind == reports::RecordingPageSink::Kind::Text) byLine[{page, c.y}] << c.text;
    }
    QList<PrintedLine> lines;
    for (const auto& [key, texts] : byLine)
        lines.append({key.first, texts});
    return lines;
}

} // namespace testing_support
