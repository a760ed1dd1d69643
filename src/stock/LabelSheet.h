#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace stock {

// The geometry of a sheet of adhesive labels, as this workstation keeps it in the file
// "Etiquetas.ini": one record of ten little-endian signed 16-bit integers (20 bytes), in
// the order of the fields below. Pitches, offsets and the label size are sheet units; one
// sheet unit is 2.03 twips of the report page.
struct LabelSheet {
    static constexpr int recordSize = 20;
    static constexpr double twipsPerUnit = 2.03;
    static inline const QString fileName = QStringLiteral("Etiquetas.ini");
    static inline const QString userPreset = QStringLiteral("Configuração do usuário");

    int qlin = 13;          // labels per column (rows per sheet)
    int qcol = 4;           // labels per row (columns per sheet)
    int espLin = 600;       // vertical pitch
    int espCol = 1400;      // horizontal pitch
    int posLin = 120;       // top offset of the first row
    int posCol = 150;       // left offset of the first column
    int comprimento = 1200; // label width
    int altura = 400;       // label height
    int altLin = 650;       // bar height control: bar height = altLin / 10
    int grossura = 25;      // space widening control: extra units per space = grossura / 25

    bool operator==(const LabelSheet&) const = default;

    std::array<int, 10> values() const;
    static LabelSheet fromValues(const std::array<int, 10>& v);

    QByteArray toRecord() const;
    // Empty when the bytes are not one whole record.
    static std::optional<LabelSheet> fromRecord(const QByteArray& bytes);

    // The record in the file; empty when the file is missing or too short.
    static std::optional<LabelSheet> read(const QString& file);
    // Replaces the file with this record (the old one deleted first); false when it
    // cannot be written.
    bool write(const QString& file) const;

    // The n-th label of a sheet (from 0): its top-left corner in twips, row by row.
    QPoint labelPosition(int n) const;
    int labelsPerSheet() const { return qlin * qcol; }
    // Bar height and space widening in barcode units.
    int barHeight() const;
    int widening() const;

    struct Preset {
        QString name;
        std::array<int, 10> values;
    };
    // The sheets sold in shops, by name.
    static const QList<Preset>& presets();
    // The name of the preset with exactly this geometry, else userPreset.
    QString presetName() const;
    // The small-label sheet whose labels take a smaller arrangement of the text lines.
    static inline const QString smallPreset = QStringLiteral("PIMACO A4-249/A4-349");
};

} // namespace stock
