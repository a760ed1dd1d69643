#include "maintenance/ImportaCEP.h"

#include "shell/AppContext.h"
#include "shell/Prompter.h"
#include "store/Cp1252.h"
#include "store/Database.h"
#include "store/Transaction.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace maintenance {

namespace {

// Rows per INSERT: few round trips to a server, well under SQLite's limit of bound values.
constexpr int batchSize = 100;
constexpr int cityWidth = 50;

enum class Layout { Ibge, Simple };

struct Format {
    Layout layout = Layout::Simple;
    QChar separator;
    int columns = 0; // fields a line must have
    int uf = -1, cidade = -1, cep = -1, ibge = -1;
    int firstData = 0; // index of the first data line
};

struct City {
    QString uf, cidade, cep, ibge;
};

QString decode(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Not UTF-8: a file saved by a Windows program.
    if (utf8.hasError()) text = store::fromCp1252(bytes);
    return text;
}

QStringList fields(const QString& line, QChar separator) {
    QStringList list = line.split(separator);
    for (QString& field : list) {
        field = field.trimmed();
        if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
            field = field.mid(1, field.size() - 2).trimmed();
    }
    return list;
}

// The layout, from the first line: a header of either layout, or a simple line without one.
std::optional<Format> detect(const QString& first, int index) {
    Format format;
    const QStringList comma = fields(first.toLower(), QLatin1Char(','));
    if (comma.contains(QLatin1String("codigo_ibge")) && comma.contains(QLatin1String("nome")) &&
        comma.contains(QLatin1String("codigo_uf"))) {
        format.layout = Layout::Ibge;
        format.separator = QLatin1Char(',');
        format.columns = int(comma.size());
        format.ibge = int(comma.indexOf(QLatin1String("codigo_ibge")));
        format.cidade = int(comma.indexOf(QLatin1String("nome")));
        format.uf = int(comma.indexOf(QLatin1String("codigo_uf")));
        format.firstData = index + 1;
        return format;
    }
    format.layout = Layout::Simple;
    format.separator = QLatin1Char(';');
    const QStringList semi = fields(first.toLower(), QLatin1Char(';'));
    if (semi.contains(QLatin1String("uf")) && semi.contains(QLatin1String("cidade"))) {
        format.columns = int(semi.size());
        format.uf = int(semi.indexOf(QLatin1String("uf")));
        format.cidade = int(semi.indexOf(QLatin1String("cidade")));
        format.cep = int(semi.indexOf(QLatin1String("cep")));
        format.ibge = int(semi.indexOf(QLatin1String("codibge")));
        format.firstData = index + 1;
        return format;
    }
    // No header: a line that already looks like "UF;Cidade;CEP;CodIBGE".
    if (semi.size() == 4 && semi[0].size() == 2 && !semi[1].isEmpty()) {
        format.columns = 4;
        format.uf = 0;
        format.cidade = 1;
        format.cep = 2;
        format.ibge = 3;
        format.firstData = index;
        return format;
    }
    return std::nullopt;
}

bool allDigits(const QString& text) {
    for (QChar c : text)
        if (!c.isDigit()) return false;
    return true;
}

} // namespace

ImportaCEP::ImportaCEP(shell::AppContext& ctx) : ctx_(ctx) {}

bool ImportaCEP::btnImportar(const Progress& progress) {
    if (txtArquivo.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Escolha o arquivo a importar!"));
        return false;
    }
    const Summary summary = importFile(txtArquivo.trimmed(), progress);
    if (!summary.ok) {
        txtResultado = summary.error;
        ctx_.prompter.critical(summary.error);
        return false;
    }
    txtResultado = report(summary);
    if (!summary.anyValid()) {
        ctx_.prompter.warning(QStringLiteral("Nenhuma cidade do arquivo pôde ser importada."));
        return false;
    }
    ctx_.prompter.info(QStringLiteral("Importação concluída: %1 cidade(s) incluída(s).").arg(summary.added));
    return true;
}

ImportaCEP::Summary ImportaCEP::importFile(const QString& path, const Progress& progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Summary failed;
        failed.error =
            QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, file.errorString());
        return failed;
    }
    return importBytes(file.readAll(), progress);
}

ImportaCEP::Summary ImportaCEP::importBytes(const QByteArray& bytes, const Progress& progress) {
    Summary summary;
    QStringList lines = decode(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);

    int first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first == lines.size()) {
        summary.error = QStringLiteral("O arquivo está vazio.");
        return summary;
    }
    const auto format = detect(lines[first], first);
    if (!format) {
        summary.error =
            QStringLiteral("Formato de arquivo não reconhecido: a primeira linha deve ser o "
                           "cabeçalho \"codigo_ibge,nome,...,codigo_uf\" ou \"UF;Cidade;CEP;CodIBGE\".");
        return summary;
    }
    const QChar other = format->separator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    const int total = int(lines.size());

    store::Database& db = ctx_.db();
    try {
        store::Transaction transaction(db);

        QHash<int, QString> byCode; // Estados.Codigo -> Sigla
        QSet<QString> siglas;
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Codigo, Sigla FROM Estados"))) {
            const QString sigla = row.value(1).toString().trimmed().toUpper();
            byCode.insert(row.value(0).toString().trimmed().toInt(), sigla);
            siglas.insert(sigla);
        }
        const auto key = [](const QString& uf, const QString& cidade) {
            return uf + QLatin1Char('|') + cidade;
        };
        QSet<QString> existing;
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT UF, Cidade FROM CEP")))
            existing.insert(key(row.value(0).toString().trimmed().toUpper(),
                                row.value(1).toString().trimmed().toUpper()));

        QHash<QString, int> seen; // city -> line it was first read on
        QList<City> toAdd;
        for (int i = format->firstData; i < lines.size(); ++i) {
            if (progress && i % batchSize == 0) progress(i, total);
            const QString& line = lines[i];
            if (line.trimmed().isEmpty()) continue;
            ++summary.read;
            const auto reject = [&](const QString& reason) { summary.rejected.append({i + 1, reason}); };

            const QStringList values = fields(line, format->separator);
            if (values.size() == 1 && line.contains(other)) {
                reject(QStringLiteral("separador incorreto (esperado \"%1\")").arg(format->separator));
                continue;
            }
            if (values.size() < format->columns) {
                reject(QStringLiteral("coluna faltando (%1 de %2)").arg(values.size()).arg(format->columns));
                continue;
            }
            if (values.size() > format->columns) {
                reject(QStringLiteral("colunas a mais (%1 de %2)").arg(values.size()).arg(format->columns));
                continue;
            }
            City city;
            city.cidade = values[format->cidade].simplified().toUpper();
            const QString state = values[format->uf].toUpper();
            if (city.cidade.isEmpty()) {
                reject(QStringLiteral("cidade em branco"));
                continue;
            }
            if (city.cidade.size() > cityWidth) {
                reject(QStringLiteral("nome da cidade com mais de %1 caracteres").arg(cityWidth));
                continue;
            }
            if (state.isEmpty()) {
                reject(QStringLiteral("estado em branco"));
                continue;
            }
            if (format->layout == Layout::Ibge) {
                bool numeric = false;
                const int code = state.toInt(&numeric);
                if (!numeric || !byCode.contains(code)) {
                    reject(QStringLiteral("estado desconhecido (código %1)").arg(state));
                    continue;
                }
                city.uf = byCode.value(code);
            } else {
                if (!siglas.contains(state)) {
                    reject(QStringLiteral("estado desconhecido (%1)").arg(state));
                    continue;
                }
                city.uf = state;
            }
            if (format->ibge >= 0) city.ibge = values[format->ibge];
            if (!city.ibge.isEmpty() && (city.ibge.size() != 7 || !allDigits(city.ibge))) {
                reject(QStringLiteral("código IBGE inválido (%1)").arg(city.ibge));
                continue;
            }
            if (format->cep >= 0 && !values[format->cep].isEmpty()) {
                QString digits = values[format->cep];
                digits.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
                if (digits.size() != 8 || !allDigits(digits)) {
                    reject(QStringLiteral("CEP inválido (%1)").arg(values[format->cep]));
                    continue;
                }
                // As the registers' CEP mask shows it.
                city.cep =
                    digits.left(2) + QLatin1Char('.') + digits.mid(2, 3) + QLatin1Char('-') + digits.mid(5);
            }
            const QString cityKey = key(city.uf, city.cidade);
            if (existing.contains(cityKey)) {
                ++summary.existing;
                continue;
            }
            if (seen.contains(cityKey)) {
                reject(QStringLiteral("cidade repetida (linha %1)").arg(seen.value(cityKey)));
                continue;
            }
            seen.insert(cityKey, i + 1);
            toAdd.append(city);
        }

        const int grandTotal = total + int(toAdd.size());
        for (qsizetype start = 0; start < toAdd.size(); start += batchSize) {
            const qsizetype count = std::min<qsizetype>(batchSize, toAdd.size() - start);
            QString sql = QStringLiteral("INSERT INTO CEP (CEP, Cidade, CodIBGE, UF) VALUES ");
            QVariantList params;
            params.reserve(count * 4);
            for (qsizetype j = 0; j < count; ++j) {
                const City& city = toAdd[start + j];
                sql += j == 0 ? QStringLiteral("(?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?)");
                params << city.cep << city.cidade << city.ibge << city.uf;
            }
            db.exec(sql, params);
            if (progress) progress(total + int(start + count), grandTotal);
        }
        transaction.commit();
        summary.added = int(toAdd.size());
        summary.ok = true;
        if (progress) progress(grandTotal, grandTotal);
    } catch (const store::DbError& e) {
        summary.ok = false;
        summary.added = 0;
        summary.error = QStringLiteral("A importação foi cancelada, nada foi gravado.\n") + e.text();
    }
    return summary;
}

QString ImportaCEP::report(const Summary& summary) {
    if (!summary.ok) return summary.error;
    QStringList lines{QStringLiteral("Linhas lidas: %1").arg(summary.read),
                      QStringLiteral("Cidades incluídas: %1").arg(summary.added),
                      QStringLiteral("Cidades já cadastradas: %1").arg(summary.existing),
                      QStringLiteral("Linhas rejeitadas: %1").arg(summary.rejected.size())};
    for (const Rejection& rejection : summary.rejected)
        lines << QStringLiteral("Linha %1: %2").arg(rejection.line).arg(rejection.reason);
    return lines.join(QLatin1Char('\n'));
}

} // namespace maintenance
