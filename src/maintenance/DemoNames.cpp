/*
 * Holds the fixed word lists the sample shop is built from: people's names, addresses, cities,
 * trade words, brands, the product tree of groups, subgroups and lines, services, units, places,
 * payment forms, colours and sizes. It also offers two lookups by state code. Each list is a
 * function-local static, built on its first call from UTF-8 literals and returned by reference, so
 * every caller shares one copy for the program's life. Picks index into these lists, so the same
 * seed chooses the same words only while the order of the entries stays as it is.
 */
#include "maintenance/DemoNames.h"

#include <map>

namespace maintenance {

namespace {

// Reads each literal as UTF-8, so accented words such as ANTÔNIO keep their letters; read as
// Latin-1, each accented letter would become two characters. The order of `list` is kept, and room
// is reserved before appending.
QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    out.reserve(qsizetype(list.size()));
    for (const char* word : list)
        out << QString::fromUtf8(word);
    return out;
}

// The area code stays a C string until a lookup converts it. The two ints bound the state's
// five-digit prefixes: SP's 1000..19999, which DemoNumbers::cep pads to "01000".
struct StateData {
    const char* ddd;
    int cepFirst;
    int cepLast;
};

// The capital's area code and the state's postal-code range (first five digits).
const std::map<QString, StateData>& states() {
    // Holds 27 rows, keyed by the upper-case two-letter code. The comparison is case-sensitive, so
    // "sp" is not found. The map is built on the first call and shared afterwards.
    static const std::map<QString, StateData> list = {
        {"AC", {"68", 69900, 69999}}, {"AL", {"82", 57000, 57999}}, {"AM", {"92", 69000, 69299}},
        {"AP", {"96", 68900, 68999}}, {"BA", {"71", 40000, 48999}}, {"CE", {"85", 60000, 63999}},
        {"DF", {"61", 70000, 72799}}, {"ES", {"27", 29000, 29999}}, {"GO", {"62", 72800, 76799}},
        {"MA", {"98", 65000, 65999}}, {"MG", {"31", 30000, 39999}}, {"MS", {"67", 79000, 79999}},
        {"MT", {"65", 78000, 78899}}, {"PA", {"91", 66000, 68899}}, {"PB", {"83", 58000, 58999}},
        {"PE", {"81", 50000, 56999}}, {"PI", {"86", 64000, 64999}}, {"PR", {"41", 80000, 87999}},
        {"RJ", {"21", 20000, 28999}}, {"RN", {"84", 59000, 59999}}, {"RO", {"69", 76800, 76999}},
        {"RR", {"95", 69300, 69399}}, {"RS", {"51", 90000, 99999}}, {"SC", {"48", 88000, 89999}},
        {"SE", {"79", 49000, 49999}}, {"SP", {"11", 1000, 19999}},  {"TO", {"63", 77000, 77999}},
    };
    return list;
}

} // namespace

// Fifty-six upper-case first names, the same count as femaleNames(). LUIZ and LUÍS are separate
// entries.
const QStringList& DemoNames::maleNames() {
    static const QStringList list = words({
        "JOSÉ",    "JOÃO",     "ANTÔNIO",   "FRANCISCO", "CARLOS",   "PAULO",      "PEDRO",    "LUCAS",
        "LUIZ",    "MARCOS",   "LUÍS",      "GABRIEL",   "RAFAEL",   "DANIEL",     "MARCELO",  "BRUNO",
        "EDUARDO", "FELIPE",   "RAIMUNDO",  "RODRIGO",   "MANOEL",   "MATEUS",     "ANDRÉ",    "FERNANDO",
        "FÁBIO",   "LEONARDO", "GUSTAVO",   "GUILHERME", "LEANDRO",  "TIAGO",      "ANDERSON", "RICARDO",
        "MÁRCIO",  "JORGE",    "SEBASTIÃO", "ALEXANDRE", "ROBERTO",  "EDSON",      "DIEGO",    "VITOR",
        "SÉRGIO",  "CLÁUDIO",  "JULIANO",   "RENATO",    "VINÍCIUS", "WELLINGTON", "ADRIANO",  "OTÁVIO",
        "HEITOR",  "ARTHUR",   "BERNARDO",  "SAMUEL",    "MIGUEL",   "ENZO",       "DAVI",     "HENRIQUE",
    });
    // The reference is to the function-local static, so no call copies the list, and C++
    // initializes the static only once even when the first calls race.
    return list;
}

// Fifty-six names, whose accented entries such as JÉSSICA depend on the UTF-8 reading in words().
const QStringList& DemoNames::femaleNames() {
    static const QStringList list = words({
        "MARIA",     "ANA",       "FRANCISCA", "ANTÔNIA", "ADRIANA",  "JULIANA",   "MÁRCIA",    "FERNANDA",
        "PATRÍCIA",  "ALINE",     "SANDRA",    "CAMILA",  "AMANDA",   "BRUNA",     "JÉSSICA",   "LETÍCIA",
        "JÚLIA",     "LUCIANA",   "VANESSA",   "MARIANA", "GABRIELA", "VERA",      "VITÓRIA",   "LARISSA",
        "CLÁUDIA",   "BEATRIZ",   "LUANA",     "RITA",    "SÔNIA",    "RENATA",    "ELIANE",    "JOSEFA",
        "SIMONE",    "NATÁLIA",   "CRISTIANE", "CARLA",   "DÉBORA",   "ROSÂNGELA", "JAQUELINE", "ROSANA",
        "DANIELA",   "APARECIDA", "TEREZINHA", "RAQUEL",  "LÚCIA",    "HELENA",    "ALICE",     "LAURA",
        "VALENTINA", "SOFIA",     "ISABELA",   "MANUELA", "CECÍLIA",  "LÍVIA",     "TATIANE",   "KELLY",
    });
    return list;
}

// Surnames in the same upper-case, accented form as the first names, each listed once.
const QStringList& DemoNames::surnames() {
    static const QStringList list = words({
        "SILVA",   "SANTOS",     "OLIVEIRA",   "SOUZA",     "RODRIGUES", "FERREIRA", "ALVES",
        "PEREIRA", "LIMA",       "GOMES",      "COSTA",     "RIBEIRO",   "MARTINS",  "CARVALHO",
        "ALMEIDA", "LOPES",      "SOARES",     "FERNANDES", "VIEIRA",    "BARBOSA",  "ROCHA",
        "DIAS",    "NASCIMENTO", "ANDRADE",    "MOREIRA",   "NUNES",     "MARQUES",  "MACHADO",
        "MENDES",  "FREITAS",    "CARDOSO",    "RAMOS",     "GONÇALVES", "SANTANA",  "TEIXEIRA",
        "ARAÚJO",  "MOURA",      "CAVALCANTI", "PINTO",     "CORREIA",   "MONTEIRO", "BATISTA",
        "CAMPOS",  "BORGES",     "REIS",       "MIRANDA",   "FARIAS",    "CASTRO",   "PIRES",
        "AZEVEDO", "MEDEIROS",   "BEZERRA",    "BRITO",     "XAVIER",    "PACHECO",  "SIQUEIRA",
        "TAVARES", "ASSIS",      "QUEIROZ",    "FONSECA",   "MOTA",      "LEITE",    "VASCONCELOS",
        "BRAGA",   "CUNHA",      "SAMPAIO",    "AGUIAR",    "COELHO",    "PRADO",    "MACEDO",
        "FRANCO",  "GUIMARÃES",
    });
    return list;
}

// Forty-eight street names, each starting with RUA, AVENIDA, TRAVESSA or ESTRADA. None carries a
// house number.
const QStringList& DemoNames::streets() {
    static const QStringList list = words({
        "RUA DAS FLORES",
        "RUA SETE DE SETEMBRO",
        "AVENIDA BRASIL",
        "RUA TIRADENTES",
        "RUA QUINZE DE NOVEMBRO",
        "AVENIDA GETÚLIO VARGAS",
        "RUA DOM PEDRO II",
        "RUA SANTOS DUMONT",
        "RUA BARÃO DO RIO BRANCO",
        "AVENIDA JUSCELINO KUBITSCHEK",
        "RUA RUI BARBOSA",
        "RUA MARECHAL DEODORO",
        "RUA FLORIANO PEIXOTO",
        "AVENIDA DAS AMÉRICAS",
        "RUA DOS ANDRADAS",
        "RUA SÃO JOÃO",
        "RUA SÃO PEDRO",
        "RUA SANTA CATARINA",
        "RUA DAS PALMEIRAS",
        "RUA DOS IPÊS",
        "RUA DAS ACÁCIAS",
        "AVENIDA INDEPENDÊNCIA",
        "RUA JOSÉ BONIFÁCIO",
        "RUA CASTRO ALVES",
        "RUA MACHADO DE ASSIS",
        "AVENIDA PRESIDENTE VARGAS",
        "RUA DUQUE DE CAXIAS",
        "RUA GENERAL OSÓRIO",
        "RUA PRINCESA ISABEL",
        "RUA VISCONDE DE MAUÁ",
        "AVENIDA SÃO PAULO",
        "RUA PARANÁ",
        "RUA BAHIA",
        "RUA AMAZONAS",
        "RUA PERNAMBUCO",
        "RUA GOIÁS",
        "TRAVESSA DA PAZ",
        "RUA DA CONSOLAÇÃO",
        "AVENIDA CENTRAL",
        "RUA DO COMÉRCIO",
        "RUA DA IGREJA",
        "RUA DO ROSÁRIO",
        "AVENIDA BEIRA RIO",
        "RUA DOS PINHEIROS",
        "RUA DAS MANGUEIRAS",
        "RUA CARLOS GOMES",
        "RUA OSWALDO CRUZ",
        "ESTRADA VELHA",
    });
    return list;
}

// Thirty neighbourhood names with no tie to any city. BOA VISTA here is also a city in cities().
const QStringList& DemoNames::neighbourhoods() {
    static const QStringList list = words({
        "CENTRO",
        "JARDIM AMÉRICA",
        "VILA NOVA",
        "SANTA CRUZ",
        "BOA VISTA",
        "SÃO JOSÉ",
        "JARDIM EUROPA",
        "VILA MARIA",
        "PARQUE INDUSTRIAL",
        "CIDADE NOVA",
        "BELA VISTA",
        "JARDIM DAS FLORES",
        "SANTO ANTÔNIO",
        "SÃO FRANCISCO",
        "NOVA ESPERANÇA",
        "VILA SÃO JORGE",
        "JARDIM PRIMAVERA",
        "BAIRRO ALTO",
        "PARQUE DAS ÁRVORES",
        "VILA OPERÁRIA",
        "ALTO DA COLINA",
        "JARDIM PAULISTA",
        "LIBERDADE",
        "PLANALTO",
        "RESIDENCIAL DOS LAGOS",
        "DISTRITO INDUSTRIAL",
        "CONJUNTO HABITACIONAL",
        "VILA RICA",
        "JARDIM SOL NASCENTE",
        "MONTE CASTELO",
    });
    return list;
}

// Built once by an immediately invoked lambda that turns a table of C strings and ints into City
// values.
const QList<DemoNames::City>& DemoNames::cities() {
    static const QList<City> list = [] {
        // The local table keeps each city on one row. Names are read as UTF-8; uf and ibge hold
        // only ASCII letters or digits and are read as Latin-1.
        const struct {
            const char* nome;
            const char* uf;
            const char* ibge;
            int first, last;
        } data[] = {
            {"SÃO PAULO", "SP", "3550308", 1000, 5999},
            {"RIO DE JANEIRO", "RJ", "3304557", 20000, 23799},
            {"BELO HORIZONTE", "MG", "3106200", 30000, 31999},
            {"CURITIBA", "PR", "4106902", 80000, 82999},
            {"PORTO ALEGRE", "RS", "4314902", 90000, 91999},
            {"SALVADOR", "BA", "2927408", 40000, 42499},
            {"RECIFE", "PE", "2611606", 50000, 52999},
            {"FORTALEZA", "CE", "2304400", 60000, 61599},
            {"BRASÍLIA", "DF", "5300108", 70000, 72799},
            {"GOIÂNIA", "GO", "5208707", 74000, 74899},
            {"CAMPINAS", "SP", "3509502", 13000, 13139},
            {"MANAUS", "AM", "1302603", 69000, 69099},
            {"BELÉM", "PA", "1501402", 66000, 66999},
            {"FLORIANÓPOLIS", "SC", "4205407", 88000, 88099},
            {"VITÓRIA", "ES", "3205309", 29000, 29099},
            {"NATAL", "RN", "2408102", 59000, 59139},
            {"JOÃO PESSOA", "PB", "2507507", 58000, 58099},
            {"MACEIÓ", "AL", "2704302", 57000, 57099},
            {"ARACAJU", "SE", "2800308", 49000, 49099},
            {"TERESINA", "PI", "2211001", 64000, 64099},
            {"SÃO LUÍS", "MA", "2111300", 65000, 65099},
            {"CUIABÁ", "MT", "5103403", 78000, 78099},
            {"CAMPO GRANDE", "MS", "5002704", 79000, 79129},
            {"LONDRINA", "PR", "4113700", 86000, 86099},
            {"JOINVILLE", "SC", "4209102", 89200, 89239},
            {"RIBEIRÃO PRETO", "SP", "3543402", 14000, 14114},
            {"SANTOS", "SP", "3548500", 11000, 11099},
            {"SOROCABA", "SP", "3552205", 18000, 18109},
            {"UBERLÂNDIA", "MG", "3170206", 38400, 38414},
            {"JUIZ DE FORA", "MG", "3136702", 36000, 36099},
            {"NITERÓI", "RJ", "3303302", 24000, 24399},
            {"CAXIAS DO SUL", "RS", "4305108", 95000, 95129},
            {"MARINGÁ", "PR", "4115200", 87000, 87099},
            {"BLUMENAU", "SC", "4202404", 89000, 89099},
            {"SÃO JOSÉ DOS CAMPOS", "SP", "3549904", 12200, 12249},
            {"FEIRA DE SANTANA", "BA", "2910800", 44000, 44099},
            {"CAMPINA GRANDE", "PB", "2504009", 58400, 58499},
            {"PORTO VELHO", "RO", "1100205", 76800, 76834},
            {"PALMAS", "TO", "1721000", 77000, 77270},
            {"MACAPÁ", "AP", "1600303", 68900, 68911},
            {"BOA VISTA", "RR", "1400100", 69300, 69339},
            {"RIO BRANCO", "AC", "1200401", 69900, 69923},
            {"GUARULHOS", "SP", "3518800", 7000, 7399},
            {"OSASCO", "SP", "3534401", 6000, 6299},
            {"FOZ DO IGUAÇU", "PR", "4108304", 85850, 85869},
            {"VITÓRIA DA CONQUISTA", "BA", "2933307", 45000, 45099},
        };
        // Copies the rows, 46 of them, in table order as City{nome, uf, ibge, first, last}. Every
        // uf in the table has a row in states(), and every first..last pair lies inside that
        // state's cepRange(): CAMPINAS 13000..13139 lies inside SP's 1000..19999.
        QList<City> cities;
        for (const auto& c : data)
            cities << City{QString::fromUtf8(c.nome), QString::fromLatin1(c.uf), QString::fromLatin1(c.ibge),
                           c.first, c.last};
        return cities;
    }();
    return list;
}

// Searches once and reuses the iterator. ddd("RJ") gives "21"; an unknown or lower-case code gives
// an empty string.
QString DemoNames::ddd(const QString& uf) {
    const auto found = states().find(uf);
    return found == states().end() ? QString() : QString::fromLatin1(found->second.ddd);
}

// An unknown code gives {0, 0}, which differs from every real range, since each range in states()
// starts at 1000 or more.
std::pair<int, int> DemoNames::cepRange(const QString& uf) {
    const auto found = states().find(uf);
    return found == states().end() ? std::pair{0, 0}
                                   : std::pair{found->second.cepFirst, found->second.cepLast};
}

// Twelve supplier trade words, none of which appears among the ten in customerKinds().
const QStringList& DemoNames::supplierKinds() {
    static const QStringList list = words({
        "DISTRIBUIDORA",
        "INDÚSTRIA DE FERRAGENS",
        "COMERCIAL",
        "ATACADISTA",
        "METALÚRGICA",
        "TINTAS",
        "MATERIAIS ELÉTRICOS",
        "PLÁSTICOS",
        "REPRESENTAÇÕES",
        "IMPORTADORA",
        "CONEXÕES",
        "FERRAMENTAS",
    });
    return list;
}

// Ten customer trade words, upper-case like every list here.
const QStringList& DemoNames::customerKinds() {
    static const QStringList list = words({
        "CONSTRUTORA",
        "REFORMAS",
        "CONDOMÍNIO EDIFÍCIO",
        "MERCADINHO",
        "OFICINA MECÂNICA",
        "PADARIA",
        "ELÉTRICA",
        "SERRALHERIA",
        "MARCENARIA",
        "PINTURAS",
    });
    return list;
}

// LTDA is listed twice, so a uniform pick returns it 2 times in 6, twice as often as each other
// ending.
const QStringList& DemoNames::companyEndings() {
    static const QStringList list = words({"LTDA", "LTDA", "LTDA - ME", "EIRELI", "S.A.", "& CIA LTDA"});
    return list;
}

// Forty upper-case brand words, independent of the product tree in groups().
const QStringList& DemoNames::brands() {
    static const QStringList list = words({
        "FORTIK",    "NORDAX",   "SULMAQ",    "PRIMAFER", "ITAFORTE", "MAXIPRO",   "DURATEC",  "ALFAFIX",
        "IGUAÇU",    "CERRADO",  "ATLÂNTICA", "SERRANA",  "RIOFER",   "PAMPA",     "TUPÃ",     "JACARANDÁ",
        "ARAPUÃ",    "BRAVUS",   "CONDOR",    "PIRATINI", "VALEFORT", "TECNOFIX",  "GUARÁ",    "AMAZONAS",
        "PARANAPÊ",  "MOGIANA",  "IPANEMA",   "CAPIXABA", "ESTRELA",  "SOLARIS",   "TROPICAL", "CARAJÁS",
        "OURO FINO", "VERDEMAR", "PLANALTO",  "SERTÃO",   "ALVORADA", "HORIZONTE", "URUTAU",   "BANDEIRANTE",
    });
    return list;
}

// The empty entry is listed three times in twelve, so a uniform pick returns it a quarter of the
// time.
const QStringList& DemoNames::qualifiers() {
    static const QStringList list = words({"", "", "", "PROFISSIONAL", "PREMIUM", "ECONÔMICO", "REFORÇADO",
                                           "SUPER", "PLUS", "MASTER", "STANDARD", "LINHA LEVE"});
    return list;
}

// Ten groups, built once by a lambda. Each group has subgroups, and each subgroup has a unit, an
// ncm text, a flag for fractional quantities and lines. Each line has nouns, variants and a cost
// range.
const QList<DemoNames::Group>& DemoNames::groups() {
    static const QList<Group> list = [] {
        using Words = std::initializer_list<const char*>;
        // Takes the costs first, so each call reads line(min, max, nouns, variants), but stores
        // them in Line's order: nouns, variants, minCost, maxCost. In every line the minimum is
        // below the maximum, as 12..60 in the first line of FERRAMENTAS MANUAIS. Every line has at
        // least one noun and one variant.
        const auto line = [](double minCost, double maxCost, Words nouns, Words variants) {
            return Line{words(nouns), words(variants), minCost, maxCost};
        };
        // The ncm is read as Latin-1 digits. Only FIOS E CABOS, PREGOS and AGREGADOS pass
        // fractional true, with units MT, KG and M3.
        const auto sub = [](const char* nome, const char* unidade, const char* ncm, bool fractional,
                            std::initializer_list<Line> lines) {
            return Subgroup{QString::fromUtf8(nome), QString::fromUtf8(unidade), QString::fromLatin1(ncm),
                            fractional, QList<Line>(lines)};
        };
        // Every subgroup unit (UN, MT, CX, PCT, KG, SC, M3) is also in units(). The ncm is set per
        // subgroup and is not unique, since BUCHAS E CHUMBADORES and SINALIZAÇÃO share one. A noun
        // can recur in another line with other variants and costs, as FURADEIRA DE IMPACTO does in
        // FERRAMENTAS ELÉTRICAS. The escaped double quotes inside variants are inch signs kept in
        // the text.
        return QList<Group>{
            {QStringLiteral("FERRAMENTAS"),
             {
                 sub("FERRAMENTAS MANUAIS", "UN", "82055900", false,
                     {line(12, 60,
                           {"ALICATE UNIVERSAL", "ALICATE DE CORTE", "ALICATE DE BICO", "ALICATE DE PRESSÃO"},
                           {"6\"", "7\"", "8\"", "10\""}),
                      line(3, 25, {"CHAVE DE FENDA", "CHAVE PHILIPS"},
                           {"1/8X4\"", "3/16X5\"", "1/4X6\"", "5/16X8\"", "TOCO"}),
                      line(15, 70, {"MARTELO DE UNHA", "MARRETA", "MARTELO DE BORRACHA"},
                           {"300G", "500G", "1KG", "1,5KG", "CABO DE MADEIRA", "CABO DE FIBRA"}),
                      line(8, 60, {"TRENA", "TRENA EMBORRACHADA"}, {"3M", "5M", "8M", "10M"}),
                      line(10, 80, {"NÍVEL DE BOLHA", "ESQUADRO"}, {"12\"", "20\"", "30CM", "60CM"}),
                      line(10, 70, {"SERROTE", "ARCO DE SERRA"}, {"18\"", "20\"", "22\"", "12\""}),
                      line(12, 90, {"CHAVE INGLESA", "CHAVE DE GRIFO"}, {"8\"", "10\"", "12\"", "14\""}),
                      line(5, 60, {"JOGO DE CHAVES ALLEN", "JOGO DE CHAVES COMBINADAS", "JOGO DE SOQUETES"},
                           {"9 PEÇAS", "12 PEÇAS", "22 PEÇAS", "MILIMÉTRICO", "POLEGADA"}),
                      line(4, 30, {"ESTILETE", "ESPÁTULA DE AÇO", "FORMÃO", "TALHADEIRA"},
                           {"18MM", "25MM", "1/2\"", "3/4\"", "1\""}),
                      line(8, 35, {"COLHER DE PEDREIRO", "DESEMPENADEIRA", "DESEMPENADEIRA DENTADA"},
                           {"8\"", "10\"", "12X25CM", "18X30CM", "LISA"})}),
                 sub("FERRAMENTAS ELÉTRICAS", "UN", "84672100", false,
                     {line(120, 650,
                           {"FURADEIRA DE IMPACTO", "ESMERILHADEIRA ANGULAR", "SERRA TICO-TICO",
                            "LIXADEIRA ORBITAL", "SERRA CIRCULAR", "SOPRADOR TÉRMICO", "PLAINA ELÉTRICA",
                            "POLITRIZ", "SERRA MÁRMORE", "TUPIA"},
                           {"127V", "220V", "550W", "700W", "1200W", "1400W"}),
                      line(180, 900, {"PARAFUSADEIRA", "FURADEIRA DE IMPACTO", "MARTELETE ROMPEDOR"},
                           {"12V BATERIA", "18V BATERIA", "BIVOLT", "800W"})}),
                 sub("ACESSÓRIOS PARA FERRAMENTAS", "UN", "82075011", false,
                     {line(1.5, 18, {"BROCA AÇO RÁPIDO", "BROCA VIDEA", "BROCA PARA MADEIRA"},
                           {"3MM", "4MM", "5MM", "6MM", "8MM", "10MM", "12MM"}),
                      line(3, 45, {"DISCO DE CORTE", "DISCO FLAP", "DISCO DIAMANTADO"},
                           {"4.1/2\"", "7\"", "9\"", "INOX", "FERRO"}),
                      line(0.8, 4, {"LIXA D'ÁGUA", "LIXA PARA FERRO", "LIXA PARA MASSA"},
                           {"GRÃO 80", "GRÃO 120", "GRÃO 220", "GRÃO 400"}),
                      line(8, 60, {"JOGO DE BITS", "SERRA COPO", "JOGO DE LÂMINAS PARA TICO-TICO"},
                           {"10 PEÇAS", "32 PEÇAS", "25MM", "40MM", "MADEIRA", "METAL"})}),
             }},
            {QStringLiteral("ELÉTRICA"),
             {
                 sub("FIOS E CABOS", "MT", "85444900", true,
                     {line(0.9, 9, {"CABO FLEXÍVEL", "FIO RÍGIDO"},
                           {"1,5MM AZUL", "1,5MM PRETO", "2,5MM AZUL", "2,5MM VERMELHO", "4MM PRETO",
                            "6MM VERDE", "10MM PRETO"}),
                      line(1.5, 12, {"CABO PP", "FIO PARALELO"},
                           {"2X1,5MM", "2X2,5MM", "3X1,5MM", "3X2,5MM"}),
                      line(1, 4, {"CABO DE REDE", "CABO COAXIAL", "CABO PARA TELEFONE"},
                           {"CAT5E", "CAT6", "RG6", "2 VIAS", "4 VIAS"})}),
                 sub("INTERRUPTORES E TOMADAS", "UN", "85365090", false,
                     {line(4, 30,
                           {"INTERRUPTOR SIMPLES", "INTERRUPTOR PARALELO", "TOMADA 10A", "TOMADA 20A",
                            "CONJUNTO INTERRUPTOR E TOMADA", "ESPELHO CEGO", "DIMMER"},
                           {"BRANCO 4X2", "BEGE 4X2", "CINZA 4X2", "BRANCO 4X4", "PRETO 4X2"}),
                      line(3, 60, {"PLUGUE MACHO", "PLUGUE FÊMEA", "FILTRO DE LINHA", "EXTENSÃO ELÉTRICA"},
                           {"10A", "20A", "3 TOMADAS", "5 TOMADAS", "3M", "5M", "10M"})}),
                 sub("ILUMINAÇÃO", "UN", "85395000", false,
                     {line(4, 20, {"LÂMPADA LED BULBO", "LÂMPADA LED TUBULAR"},
                           {"9W BRANCA", "12W BRANCA", "15W AMARELA", "18W BRANCA", "20W BRANCA"}),
                      line(15, 160,
                           {"PLAFON LED", "REFLETOR LED", "PAINEL LED", "ARANDELA", "SPOT DE EMBUTIR"},
                           {"12W", "18W", "24W", "50W", "100W", "QUADRADO", "REDONDO"}),
                      line(20, 90, {"SENSOR DE PRESENÇA", "LUMINÁRIA DE EMERGÊNCIA", "FITA LED"},
                           {"30 LEDS", "60 LEDS", "5M", "DE TETO", "DE PAREDE"})}),
                 sub("PROTEÇÃO ELÉTRICA", "UN", "85362000", false,
                     {line(8, 70, {"DISJUNTOR MONOPOLAR", "DISJUNTOR BIPOLAR", "DISJUNTOR TRIPOLAR"},
                           {"10A", "16A", "20A", "25A", "32A", "40A", "63A"}),
                      line(30, 180, {"DR DIFERENCIAL", "DPS PROTETOR DE SURTO", "QUADRO DE DISTRIBUIÇÃO"},
                           {"25A", "40A", "63A", "6 DISJUNTORES", "12 DISJUNTORES", "24 DISJUNTORES"})}),
                 sub("ACESSÓRIOS ELÉTRICOS", "UN", "39191000", false,
                     {line(2, 25, {"FITA ISOLANTE", "FITA DE AUTOFUSÃO"},
                           {"5M", "10M", "20M", "PRETA", "COLORIDA"}),
                      line(0.8, 6, {"CAIXA DE LUZ", "CONECTOR DE EMENDA", "TERMINAL OLHAL"},
                           {"4X2", "4X4", "OCTOGONAL", "2,5MM", "6MM"}),
                      line(5, 40, {"CONDUÍTE CORRUGADO", "ELETRODUTO", "ABRAÇADEIRA DE NYLON"},
                           {"3/4\" 25M", "1\" 25M", "3/4\" BARRA 3M", "PACOTE 100"})}),
             }},
            {QStringLiteral("HIDRÁULICA"),
             {
                 sub("TUBOS", "UN", "39172300", false,
                     {line(8, 95, {"TUBO SOLDÁVEL", "TUBO ESGOTO", "TUBO CPVC ÁGUA QUENTE", "TUBO PPR"},
                           {"20MM 6M", "25MM 6M", "32MM 6M", "40MM 6M", "50MM 6M", "75MM 6M", "100MM 6M",
                            "25MM 3M"})}),
                 sub("CONEXÕES", "UN", "39174090", false,
                     {line(0.6, 12,
                           {"JOELHO 90 SOLDÁVEL", "JOELHO 45", "TÊ SOLDÁVEL", "LUVA SOLDÁVEL", "ADAPTADOR",
                            "BUCHA DE REDUÇÃO", "CAP", "UNIÃO", "CURVA 90", "NIPLE", "JUNÇÃO"},
                           {"20MM", "25MM", "32MM", "40MM", "50MM", "1/2\"", "3/4\"", "1\""}),
                      line(12, 45, {"REGISTRO DE ESFERA", "VÁLVULA DE RETENÇÃO"},
                           {"20MM", "25MM", "1/2\"", "3/4\""})}),
                 sub("METAIS SANITÁRIOS", "UN", "84818019", false,
                     {line(25, 380,
                           {"TORNEIRA DE PAREDE", "TORNEIRA DE MESA", "MISTURADOR", "DUCHA HIGIÊNICA"},
                           {"CROMADA", "BRANCA", "INOX", "BICA ALTA", "BICA BAIXA"}),
                      line(20, 140, {"REGISTRO DE GAVETA", "REGISTRO DE PRESSÃO", "VÁLVULA DE DESCARGA"},
                           {"1/2\"", "3/4\"", "1\"", "1.1/2\""}),
                      line(35, 190, {"CHUVEIRO ELÉTRICO", "DUCHA ELÉTRICA"},
                           {"127V 5500W", "220V 6800W", "220V 7500W"}),
                      line(5, 35, {"SIFÃO SANFONADO", "ENGATE FLEXÍVEL", "BOIA PARA CAIXA D'ÁGUA"},
                           {"1/2\"", "3/4\"", "30CM", "40CM", "60CM"})}),
                 sub("CAIXAS E RESERVATÓRIOS", "UN", "39251000", false,
                     {line(120, 900, {"CAIXA D'ÁGUA POLIETILENO", "CAIXA D'ÁGUA FIBRA"},
                           {"310L", "500L", "750L", "1000L"}),
                      line(15, 110,
                           {"CAIXA SIFONADA", "CAIXA DE GORDURA", "CAIXA DE INSPEÇÃO", "RALO LINEAR"},
                           {"100X100", "150X150", "50CM", "70CM", "18L"}),
                      line(90, 260, {"TANQUE DE LAVAR ROUPA"}, {"SIMPLES", "DUPLO", "MÁRMORE SINTÉTICO"})}),
             }},
            {QStringLiteral("TINTAS E ACESSÓRIOS"),
             {
                 sub("TINTAS", "UN", "32091010", false,
                     {line(25, 320,
                           {"TINTA ACRÍLICA FOSCA", "TINTA ACRÍLICA SEMIBRILHO", "TINTA LÁTEX PVA",
                            "TINTA PARA PISO", "TEXTURA ACRÍLICA"},
                           {"BRANCO NEVE 3,6L", "BRANCO NEVE 18L", "BRANCO GELO 3,6L", "PALHA 3,6L",
                            "AREIA 18L", "CINZA 3,6L", "AZUL CÉU 3,6L", "VERDE MUSGO 3,6L", "CONCRETO 18L",
                            "MARFIM 18L"}),
                      line(18, 90, {"ESMALTE SINTÉTICO", "TINTA PARA TELHA", "TINTA EPÓXI"},
                           {"BRANCO 900ML", "PRETO 900ML", "VERMELHO 3,6L", "CINZA 3,6L", "CERÂMICA 3,6L"})}),
                 sub("COMPLEMENTOS DE PINTURA", "UN", "32141010", false,
                     {line(15, 120,
                           {"MASSA CORRIDA", "MASSA ACRÍLICA", "SELADOR ACRÍLICO", "FUNDO PREPARADOR"},
                           {"1,5KG", "6KG", "25KG", "3,6L", "18L"}),
                      line(10, 60, {"VERNIZ MARÍTIMO", "SELADORA PARA MADEIRA", "ZARCÃO"},
                           {"900ML", "3,6L", "BRILHANTE", "ACETINADO"}),
                      line(8, 35, {"AGUARRÁS", "THINNER", "SOLVENTE"}, {"900ML", "1L", "5L"}),
                      line(10, 25, {"TINTA SPRAY"},
                           {"PRETO FOSCO", "BRANCO BRILHANTE", "PRATA", "VERMELHO", "AZUL"})}),
                 sub("ACESSÓRIOS DE PINTURA", "UN", "96034090", false,
                     {line(5, 40, {"ROLO DE LÃ", "ROLO DE ESPUMA"}, {"5CM", "9CM", "15CM", "23CM"}),
                      line(2, 30, {"PINCEL", "TRINCHA"}, {"1/2\"", "1\"", "2\"", "3\"", "4\""}),
                      line(3, 25, {"FITA CREPE", "LONA PLÁSTICA"},
                           {"18MMX50M", "24MMX50M", "48MMX50M", "4X4M", "4X8M"}),
                      line(6, 45, {"BANDEJA PARA PINTURA", "EXTENSOR PARA ROLO"},
                           {"PEQUENA", "GRANDE", "1,5M", "3M"})}),
             }},
            {QStringLiteral("FIXAÇÃO"),
             {
                 sub("PARAFUSOS", "CX", "73181500", false,
                     {line(6, 45,
                           {"PARAFUSO PARA MADEIRA", "PARAFUSO AUTOATARRACHANTE", "PARAFUSO PARA DRYWALL",
                            "PARAFUSO COM BUCHA"},
                           {"3,5X25 CX 100", "4X40 CX 100", "4,5X50 CX 100", "5X60 CX 50", "6X70 CX 50"}),
                      line(10, 60, {"PARAFUSO SEXTAVADO", "PARAFUSO FRANCÊS", "PARAFUSO MÁQUINA"},
                           {"M6X50 CX 50", "M8X60 CX 25", "1/4X2\" CX 50", "5/16X3\" CX 25"})}),
                 sub("BUCHAS E CHUMBADORES", "PCT", "39269090", false,
                     {line(2, 15, {"BUCHA DE NYLON", "BUCHA PARA DRYWALL", "BUCHA BASCULANTE"},
                           {"S6 PCT 100", "S8 PCT 50", "S10 PCT 25", "S12 PCT 10"}),
                      line(8, 40, {"CHUMBADOR PARABOLT"},
                           {"1/4X2.1/4\" PCT 10", "3/8X3\" PCT 10", "1/2X4\" PCT 5"})}),
                 sub("PREGOS", "KG", "73171000", true,
                     {line(9, 28, {"PREGO COM CABEÇA", "PREGO SEM CABEÇA", "PREGO ANELADO", "PREGO TELHEIRO"},
                           {"12X12", "15X15", "17X21", "18X27", "19X36", "22X48"})}),
                 sub("PORCAS E ARRUELAS", "PCT", "73181600", false,
                     {line(1.5, 12, {"PORCA SEXTAVADA", "ARRUELA LISA", "ARRUELA DE PRESSÃO", "REBITE POP"},
                           {"M6 PCT 20", "M8 PCT 20", "M10 PCT 10", "1/4\" PCT 20", "3/8\" PCT 10"}),
                      line(6, 30, {"BARRA ROSCADA"}, {"1/4\" 1M", "5/16\" 1M", "3/8\" 1M", "1/2\" 1M"})}),
             }},
            {QStringLiteral("MATERIAIS BÁSICOS"),
             {
                 sub("CIMENTO E ARGAMASSA", "SC", "25232910", false,
                     {line(28, 42, {"CIMENTO CP II", "CIMENTO CP III"}, {"50KG", "25KG"}),
                      line(12, 38, {"ARGAMASSA AC I", "ARGAMASSA AC II", "ARGAMASSA AC III"},
                           {"20KG", "15KG"}),
                      line(4, 25, {"REJUNTE FLEXÍVEL", "CAL HIDRATADA", "GESSO EM PÓ"},
                           {"1KG BRANCO", "1KG CINZA", "5KG", "20KG"})}),
                 sub("AGREGADOS", "M3", "25059000", true,
                     {line(60, 180,
                           {"AREIA MÉDIA", "AREIA FINA", "PEDRA BRITADA", "PEDRISCO", "TERRA VEGETAL"},
                           {"LAVADA", "Nº 1", "Nº 2", "A GRANEL"})}),
                 sub("IMPERMEABILIZANTES", "UN", "32149000", false,
                     {line(25, 220, {"MANTA LÍQUIDA", "IMPERMEABILIZANTE ACRÍLICO", "ADITIVO PARA ARGAMASSA"},
                           {"1KG", "4KG", "18KG", "3,6L", "18L"}),
                      line(15, 35, {"SILICONE INCOLOR", "SELANTE PU"}, {"280G", "400G", "BRANCO", "CINZA"})}),
                 sub("TELHAS E BLOCOS", "UN", "68109900", false,
                     {line(25, 90, {"TELHA DE FIBROCIMENTO", "TELHA TRANSLÚCIDA"},
                           {"2,44X1,10 6MM", "1,83X1,10 5MM", "1,53X1,10 5MM"}),
                      line(0.8, 4, {"TELHA CERÂMICA", "BLOCO DE CONCRETO", "TIJOLO CERÂMICO"},
                           {"COLONIAL", "PORTUGUESA", "9X19X39", "14X19X39", "8 FUROS", "6 FUROS"})}),
             }},
            {QStringLiteral("JARDINAGEM"),
             {
                 sub("FERRAMENTAS DE JARDIM", "UN", "82019000", false,
                     {line(18, 70, {"ENXADA", "PÁ QUADRADA", "PÁ DE BICO", "CAVADEIRA", "RASTELO", "ANCINHO"},
                           {"COM CABO 1,20M", "COM CABO 1,50M", "SEM CABO", "LARGA", "ESTREITA"}),
                      line(12, 90, {"TESOURA DE PODA", "PODÃO", "FACÃO"}, {"8\"", "10\"", "14\"", "18\""}),
                      line(120, 320, {"CARRINHO DE MÃO"},
                           {"60L PNEU MACIÇO", "80L PNEU COM CÂMARA", "90L REFORÇADO"}),
                      line(8, 30, {"REGADOR"}, {"5L", "10L"})}),
                 sub("IRRIGAÇÃO", "UN", "39173900", false,
                     {line(25, 140, {"MANGUEIRA DE JARDIM", "MANGUEIRA TRANÇADA"},
                           {"15M", "20M", "30M", "50M"}),
                      line(3, 45, {"ESGUICHO", "ASPERSOR", "ENGATE RÁPIDO", "TORNEIRA PLÁSTICA"},
                           {"1/2\"", "3/4\"", "REGULÁVEL", "GIRATÓRIO"})}),
                 sub("ADUBOS E SEMENTES", "UN", "31052000", false,
                     {line(4, 60,
                           {"ADUBO NPK", "ADUBO ORGÂNICO", "SUBSTRATO", "HÚMUS DE MINHOCA", "CALCÁRIO"},
                           {"1KG", "2KG", "5KG", "25KG", "10-10-10 1KG", "4-14-8 5KG"}),
                      line(3, 25, {"SEMENTE DE GRAMA", "FERTILIZANTE FOLIAR"}, {"200G", "500G", "1L"})}),
             }},
            {QStringLiteral("UTILIDADES DOMÉSTICAS"),
             {
                 sub("LIMPEZA", "UN", "96031000", false,
                     {line(6, 30, {"VASSOURA", "RODO", "ESCOVA DE LIMPEZA", "MOP"},
                           {"30CM", "40CM", "60CM", "CERDAS DURAS", "CERDAS MACIAS"}),
                      line(4, 35, {"BALDE", "LIXEIRA"}, {"10L", "15L", "20L", "COM TAMPA", "COM PEDAL"}),
                      line(2, 12, {"PANO DE CHÃO", "ESPONJA", "FLANELA", "PÁ DE LIXO"},
                           {"PACOTE 3", "PACOTE 5", "ALVEJADO", "CABO LONGO"})}),
                 sub("ESCADAS E ORGANIZAÇÃO", "UN", "76169900", false,
                     {line(80, 600, {"ESCADA DE ALUMÍNIO", "ESCADA DE MADEIRA", "ESCADA EXTENSÍVEL"},
                           {"3 DEGRAUS", "5 DEGRAUS", "7 DEGRAUS", "2X7 DEGRAUS", "2X9 DEGRAUS"}),
                      line(12, 90, {"CAIXA ORGANIZADORA", "CAIXA DE FERRAMENTAS", "PRATELEIRA"},
                           {"30L", "60L", "PLÁSTICA", "METÁLICA", "60X30CM"}),
                      line(3, 25, {"GANCHO", "SUPORTE PARA BICICLETA", "VARAL DE CHÃO"},
                           {"SIMPLES", "DUPLO", "ZINCADO", "DE PAREDE"})}),
             }},
            {QStringLiteral("SEGURANÇA E EPI"),
             {
                 sub("EQUIPAMENTOS DE PROTEÇÃO", "UN", "65061000", false,
                     {line(2, 18, {"LUVA DE RASPA", "LUVA NITRÍLICA", "LUVA DE LÁTEX", "LUVA TRICOTADA"},
                           {"P", "M", "G", "GG"}),
                      line(3, 40,
                           {"ÓCULOS DE PROTEÇÃO", "PROTETOR FACIAL", "PROTETOR AURICULAR", "MÁSCARA PFF2"},
                           {"INCOLOR", "FUMÊ", "TIPO CONCHA", "TIPO PLUGUE", "COM VÁLVULA"}),
                      line(15, 160, {"CAPACETE", "BOTINA DE SEGURANÇA", "CINTO DE SEGURANÇA"},
                           {"AMARELO", "BRANCO", "38", "40", "42", "PARAQUEDISTA"})}),
                 sub("SINALIZAÇÃO", "UN", "39269090", false,
                     {line(12, 60, {"CONE DE SINALIZAÇÃO"}, {"50CM", "75CM"}),
                      line(8, 35, {"FITA ZEBRADA", "CORRENTE PLÁSTICA"}, {"100M", "200M", "5M", "10M"}),
                      line(60, 180, {"EXTINTOR"}, {"PÓ ABC 4KG", "PÓ ABC 6KG", "ÁGUA 10L", "CO2 6KG"}),
                      line(8, 60, {"LANTERNA", "PLACA DE SINALIZAÇÃO"},
                           {"LED", "RECARREGÁVEL", "SAÍDA", "EXTINTOR", "USO OBRIGATÓRIO DE EPI"})}),
             }},
            {QStringLiteral("FECHADURAS E FERRAGENS"),
             {
                 sub("FECHADURAS", "UN", "83014000", false,
                     {line(35, 280,
                           {"FECHADURA EXTERNA", "FECHADURA INTERNA", "FECHADURA DE BANHEIRO",
                            "FECHADURA DIGITAL"},
                           {"CROMADA", "BRONZE", "INOX", "ROSETA REDONDA", "ESPELHO"}),
                      line(12, 90, {"CADEADO", "CILINDRO", "FECHO DE SEGURANÇA"},
                           {"25MM", "35MM", "45MM", "50MM", "SEGREDO TETRA"})}),
                 sub("FERRAGENS PARA PORTAS E MÓVEIS", "UN", "83021000", false,
                     {line(3, 25, {"DOBRADIÇA", "FERROLHO", "PORTA-CADEADO", "CANTONEIRA"},
                           {"3\"", "3.1/2\"", "4\"", "ZINCADA", "CROMADA"}),
                      line(4, 40, {"PUXADOR", "ROLDANA"}, {"96MM", "128MM", "160MM", "ALUMÍNIO", "INOX"}),
                      line(20, 70, {"CORREDIÇA TELESCÓPICA", "TRILHO PARA PORTA DE CORRER", "MOLA AÉREA"},
                           {"35CM", "45CM", "1M", "2M", "ATÉ 60KG"})}),
             }},
        };
    }();
    return list;
}

// Eighteen services, built once from a table of description, unit and price. Every unit is UN
// except MÃO DE OBRA DE PINTURA, which is in M2, and both units are in units().
const QList<DemoNames::Service>& DemoNames::services() {
    static const QList<Service> list = [] {
        const struct {
            const char* descricao;
            const char* unidade;
            // A service has one price, not the cost range that product lines have.
            double price;
        } data[] = {
            {"CÓPIA DE CHAVE SIMPLES", "UN", 8},
            {"CÓPIA DE CHAVE TETRA", "UN", 25},
            {"CORTE DE VIDRO", "UN", 15},
            {"CORTE DE MADEIRA MDF", "UN", 6},
            {"MISTURA DE TINTA NO TINTÔMETRO", "UN", 12},
            {"ENTREGA EM DOMICÍLIO ATÉ 5 KM", "UN", 20},
            {"ENTREGA EM DOMICÍLIO ATÉ 15 KM", "UN", 45},
            {"INSTALAÇÃO DE CHUVEIRO", "UN", 60},
            {"INSTALAÇÃO DE TORNEIRA", "UN", 50},
            {"INSTALAÇÃO DE FECHADURA", "UN", 70},
            {"MONTAGEM DE PRATELEIRA", "UN", 40},
            {"AFIAÇÃO DE FERRAMENTAS", "UN", 15},
            {"CORTE E ROSCA DE TUBO", "UN", 10},
            {"LOCAÇÃO DE BETONEIRA (DIÁRIA)", "UN", 90},
            {"LOCAÇÃO DE ANDAIME (DIÁRIA)", "UN", 35},
            {"LOCAÇÃO DE MARTELETE (DIÁRIA)", "UN", 80},
            {"MÃO DE OBRA DE PINTURA", "M2", 18},
            {"REPARO DE FERRAMENTA ELÉTRICA", "UN", 85},
        };
        // Descriptions are read as UTF-8 and units as Latin-1; the price is copied as given, in
        // table order.
        QList<Service> services;
        for (const auto& s : data)
            services << Service{QString::fromUtf8(s.descricao), QString::fromLatin1(s.unidade), s.price};
        return services;
    }();
    return list;
}

// Fifteen unit codes. They include every unit used by groups() and services(), and others neither
// uses, such as LT and PAR.
const QStringList& DemoNames::units() {
    static const QStringList list =
        words({"UN", "PC", "CX", "KG", "MT", "LT", "GL", "PCT", "RL", "M2", "M3", "SC", "JG", "PAR", "DES"});
    return list;
}

// Ten places, six in the LOJA and four in the DEPÓSITO, each written as area, dash, spot.
const QStringList& DemoNames::places() {
    static const QStringList list = words({
        "LOJA - CORREDOR 1",
        "LOJA - CORREDOR 2",
        "LOJA - CORREDOR 3",
        "LOJA - CORREDOR 4",
        "LOJA - VITRINE",
        "LOJA - BALCÃO",
        "DEPÓSITO - PRATELEIRA A",
        "DEPÓSITO - PRATELEIRA B",
        "DEPÓSITO - PÁTIO",
        "DEPÓSITO - MEZANINO",
    });
    return list;
}

// Seven payment form names in a fixed order, with accents kept by the UTF-8 reading.
const QStringList& DemoNames::paymentForms() {
    static const QStringList list =
        words({"DINHEIRO", "PIX", "CARTÃO DE DÉBITO", "CARTÃO DE CRÉDITO", "CHEQUE", "BOLETO", "CREDIÁRIO"});
    return list;
}

// Ten colour words, INOX among them, in upper case.
const QStringList& DemoNames::colours() {
    static const QStringList list =
        words({"BRANCO", "PRETO", "CINZA", "AZUL", "VERDE", "VERMELHO", "AMARELO", "MARROM", "BEGE", "INOX"});
    return list;
}

// Six sizes, PP through GG plus ÚNICO, whose accent depends on the UTF-8 reading.
const QStringList& DemoNames::sizes() {
    static const QStringList list = words({"PP", "P", "M", "G", "GG", "ÚNICO"});
    return list;
}

} // namespace maintenance
