#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace maintenance {

// The words the sample shop is made of: people's names, streets, real cities, and the
// catalogue of a building-materials and hardware store. Texts are upper-case, as the
// registers store them.
class DemoNames {
public:
    struct City {
        QString nome; // upper-case, as the CEP table keeps it
        QString uf;
        QString codIbge;
        int cepFirst = 0; // the city's postal codes, first five digits
        int cepLast = 0;
    };

    // Goods of one kind: what they are called, in which sizes or finishes they come, and
    // what one unit costs the shop.
    struct Line {
        QStringList nouns;
        QStringList variants;
        double minCost = 0;
        double maxCost = 0;
    };
    struct Subgroup {
        QString nome;
        QString unidade;         // unit of sale
        QString ncm;             // fiscal classification shared by the subgroup
        bool fractional = false; // sold by the metre or the kilo: quantities with decimals
        QList<Line> lines;
    };
    struct Group {
        QString nome;
        QList<Subgroup> subgroups;
    };
    struct Service {
        QString descricao;
        QString unidade;
        double price = 0;
    };

    static const QStringList& maleNames();
    static const QStringList& femaleNames();
    static const QStringList& surnames();
    static const QStringList& streets();        // "RUA DAS FLORES", "AVENIDA BRASIL"
    static const QStringList& neighbourhoods(); // "CENTRO", "JARDIM AMÉRICA"
    // A few dozen real cities with their IBGE codes and postal-code ranges.
    static const QList<City>& cities();
    // The main area code (DDD) and the postal-code range of a state; {0, 0} when unknown.
    static QString ddd(const QString& uf);
    static std::pair<int, int> cepRange(const QString& uf);

    // Companies: the kinds of business of suppliers and of company customers, and the
    // legal endings of their names.
    static const QStringList& supplierKinds();
    static const QStringList& customerKinds();
    static const QStringList& companyEndings();
    static const QStringList& brands();
    static const QStringList& qualifiers(); // optional words after a product's noun

    static const QList<Group>& groups();
    static const QList<Service>& services();
    static const QStringList& units();        // the units register, in order
    static const QStringList& places();       // storage places
    static const QStringList& paymentForms(); // payment forms, in order
    static const QStringList& colours();      // first reference table
    static const QStringList& sizes();        // second reference table
};

} // namespace maintenance
