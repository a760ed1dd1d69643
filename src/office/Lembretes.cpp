#include "office/Lembretes.h"

#include "context/AppContext.h"
#include "context/PrivateFile.h"
#include "store/Cp1252.h"
#include "store/Log.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace office {

namespace {

constexpr int maxCoordinate = 32767;
// New notes cascade from here, one step per note, so none hides the one before it.
constexpr int firstLeft = 300 * 15, firstTop = 120 * 15, cascadeStep = 24 * 15, cascadeSteps = 8;

int coordinate(int value) {
    return std::clamp(value, 0, maxCoordinate);
}

// Blanks pad the text; NULs turn up in records a Windows workstation zero-filled.
QString withoutPadding(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QChar(0)))
        --end;
    return text.first(end);
}

// The text box ends lines with LF alone.
QString lineEnds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

Lembretes::Lembretes(context::AppContext& ctx) : ctx_(ctx) {}

QString Lembretes::filePath() const {
    return ctx_.workstation.file(QStringLiteral("Lembretes.ini"));
}

void Lembretes::load() {
    notes.clear();
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) return;
    notes = readNotes(file.read(qint64(maxNotes) * recordSize));
}

QList<Lembretes::Note> Lembretes::readNotes(const QByteArray& bytes) {
    QList<Note> out;
    for (qsizetype at = 0; at + recordSize <= bytes.size() && out.size() < maxNotes; at += recordSize) {
        const char* r = bytes.constData() + at;
        const qint16 flag = qFromLittleEndian<qint16>(r);
        if (flag != -1 && flag != 0) break; // not a record of ours: the rest cannot be trusted
        out.append({flag == -1, coordinate(qFromLittleEndian<qint16>(r + 2)),
                    coordinate(qFromLittleEndian<qint16>(r + 4)),
                    lineEnds(withoutPadding(store::fromCp1252(QByteArray(r + 6, textSize))))});
    }
    return out;
}

QByteArray Lembretes::fileBytes() const {
    QByteArray bytes;
    bytes.reserve(notes.size() * recordSize);
    for (const Note& note : notes) {
        char head[6];
        qToLittleEndian<qint16>(note.visible ? -1 : 0, head);
        qToLittleEndian<qint16>(qint16(coordinate(note.left)), head + 2);
        qToLittleEndian<qint16>(qint16(coordinate(note.top)), head + 4);
        bytes.append(head, sizeof head);
        // Lines end in CR LF as on a Windows workstation. One byte per character, so cutting
        // the bytes cuts the text to 300 characters.
        const QString text = lineEnds(note.text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        bytes.append(store::toCp1252(text).leftJustified(textSize, ' ', true));
    }
    return bytes;
}

bool Lembretes::save(QString* error) {
    QString reason;
    if (context::PrivateFile::write(filePath(), fileBytes(), &reason)) return true;
    store::Log::write(QStringLiteral("Lembretes"), reason);
    if (error) *error = reason;
    return false;
}

int Lembretes::btnLembrete() {
    const int step = int(notes.size() % cascadeSteps) * cascadeStep;
    notes.append({true, firstLeft + step, firstTop + step, QString()});
    return int(notes.size() - 1);
}

void Lembretes::btnFecha(int slot) {
    if (slot >= 0 && slot < notes.size()) notes[slot].visible = false;
}

void Lembretes::changeTxtLembrete(int slot, const QString& text) {
    if (slot >= 0 && slot < notes.size()) notes[slot].text = text;
}

void Lembretes::moveTo(int slot, int left, int top) {
    if (slot < 0 || slot >= notes.size()) return;
    notes[slot].left = coordinate(left);
    notes[slot].top = coordinate(top);
}

} // namespace office
