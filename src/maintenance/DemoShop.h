#pragma once

#include "store/ConnectionInfo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace maintenance {

// A believable sample shop in a new database, for trying the program out, training and
// measuring: a building-materials and hardware store with its company record, users,
// registers, suppliers, customers and catalogue, and a year of purchases and counter
// sales written the way the program's own screens write them (stock, lots, purchase
// prices, sales statistics and month changes included).
//
// The same seed and working date always give the same shop. The database must be new:
// an existing file (or a server database that already has tables) is refused untouched.
class DemoShop {
public:
    enum class Scale { Pequena, Media, Grande };
    struct Size {
        int products = 0;
        int lines = 0; // movement lines of the year, about
        int customers = 0;
        int suppliers = 0;
    };
    static Size size(Scale scale);
    // "pequena", "media" (or "média"), "grande".
    static std::optional<Scale> scaleNamed(const QString& name);
    static QString scaleName(Scale scale);

    struct Options {
        Scale scale = Scale::Pequena;
        quint64 seed = 1;
        // The shop is handed over on this day: the movements fill the twelve months before
        // it. Invalid means today.
        QDate workingDate{};
        // The workstation folder the database creation reads its optional files from.
        QString workstationFolder{};
        // A municipality file imported into the new database first (as `importar-cep` does),
        // so that addresses spread over its cities; without it, a few dozen large cities.
        QString cepFile{};
    };

    struct User {
        QString codigo;
        QString nome;
        QString senha; // as typed at login; the database keeps only its hash
        QString papel; // what the user does in the shop
    };
    struct Summary {
        QList<User> users; // the administrator first
        int products = 0;  // services and kits included
        int services = 0;
        int kits = 0;
        int customers = 0;
        int suppliers = 0;
        int entries = 0; // purchase documents
        int sales = 0;   // sale documents
        int lines = 0;   // movement lines
        // "500 produtos (18 serviços, 5 kits), 100 clientes, ..."
        QString text() const;
    };
    struct Result {
        bool ok = false;
        QString error; // why nothing was created, in the user's words
        Summary summary;
    };
    // What the work has reached, for a progress line.
    using Progress = std::function<void(const QString& text)>;

    // Creates the database at `where` as a new database is created (all tables at the
    // current level), then fills it. On failure a new SQLite file is removed again.
    static Result create(const store::ConnectionInfo& where, const Options& options,
                         const Progress& progress = {});
};

} // namespace maintenance
