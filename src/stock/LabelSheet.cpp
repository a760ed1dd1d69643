/*
 * Converts a label sheet's geometry between its ten numbers, a 20-byte record and the workstation
 * file, and derives label positions and barcode sizes from it.
 */
#include "stock/LabelSheet.h"

#include "output/BarcodeDrawing.h"

#include <QFile>
#include <QSaveFile>

namespace stock {

std::array<int, 10> LabelSheet::values() const {
    return {qlin, qcol, espLin, espCol, posLin, posCol, comprimento, altura, altLin, grossura};
}

LabelSheet LabelSheet::fromValues(const std::array<int, 10>& v) {
    LabelSheet s;
    s.qlin = v[0];
    s.qcol = v[1];
    s.espLin = v[2];
    s.espCol = v[3];
    s.posLin = v[4];
    s.posCol = v[5];
    s.comprimento = v[6];
    s.altura = v[7];
    s.altLin = v[8];
    s.grossura = v[9];
    return s;
}

QByteArray LabelSheet::toRecord() const {
    QByteArray bytes;
    bytes.reserve(recordSize);
    for (const int v : values()) {
        // Each value is kept as its low 16 bits, low byte first; -1 becomes the bytes FF FF and
        // reads back as -1.
        const auto word = static_cast<quint16>(static_cast<qint16>(v));
        bytes.append(static_cast<char>(word & 0xFF));
        bytes.append(static_cast<char>(word >> 8));
    }
    return bytes;
}

std::optional<LabelSheet> LabelSheet::fromRecord(const QByteArray& bytes) {
    // Only the first 20 bytes of a longer input are read.
    if (bytes.size() < recordSize) return std::nullopt;
    std::array<int, 10> v{};
    for (int i = 0; i < 10; ++i) {
        const auto lo = static_cast<quint8>(bytes[2 * i]);
        const auto hi = static_cast<quint8>(bytes[2 * i + 1]);
        // The cast through qint16 brings back the sign of negative values.
        v[static_cast<size_t>(i)] = static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
    }
    return fromValues(v);
}

std::optional<LabelSheet> LabelSheet::read(const QString& file) {
    QFile f(file);
    // At most one record is read, so a short file yields an empty result through fromRecord.
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return fromRecord(f.read(recordSize));
}

bool LabelSheet::write(const QString& file) const {
    QFile::remove(file);
    // QSaveFile writes to a temporary file that takes the target's name only on commit; false when
    // open or commit fails.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(toRecord());
    return f.commit();
}

QPoint LabelSheet::labelPosition(int n) const {
    // A zero or negative count is treated as 1, so the divisions below never divide by zero.
    const int columns = qcol > 0 ? qcol : 1;
    const int rows = qlin > 0 ? qlin : 1;
    const int c = n % columns;
    // The row wraps with `% rows`, so indexes past one sheet map onto the same positions again.
    const int r = (n / columns) % rows;
    // 2.03 as the whole fraction 203/100, so that 300 x 2.03 gives 609 and not 608.99...
    const auto twips = [](qint64 units) { return static_cast<int>(units * 203 / 100); };
    // For example, espCol 1400, column 2 and posCol 150 give 2950 units, and 2950 × 203 / 100 =
    // 5988 twips after integer division.
    return {twips(qint64(espCol) * c + posCol), twips(qint64(espLin) * r + posLin)};
}

int LabelSheet::barHeight() const {
    return output::BarcodeDrawing::BarHeight(altLin);
}

int LabelSheet::widening() const {
    return output::BarcodeDrawing::SpaceWidening(grossura);
}

const QList<LabelSheet::Preset>& LabelSheet::presets() {
    static const QList<Preset> list{
        {QStringLiteral("PIMACO A4-251/A4-351"), {13, 5, 590, 1130, 400, 300, 1050, 500, 300, 25}},
        {QStringLiteral("PIMACO A4-249/A4-349"), {18, 7, 423, 790, 400, 290, 700, 370, 250, 15}},
        {QStringLiteral("PIMACO 6080/6180/6280/62580"), {10, 3, 700, 1950, 470, 350, 1700, 650, 400, 25}},
    };
    return list;
}

QString LabelSheet::presetName() const {
    // All ten values must match; the default sheet matches none of the three presets, so it is
    // reported as userPreset.
    for (const Preset& p : presets())
        if (p.values == values()) return p.name;
    return userPreset;
}

} // namespace stock
