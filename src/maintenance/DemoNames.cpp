#include "maintenance/DemoNames.h"

#include <map>

namespace maintenance {

namespace {

QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    out.reserve(qsizetype(list.size()));
    for (const char* word : list)
        out << QString::fromUtf8(word);
    return out;
}

struct StateData {
    const char* ddd;
    int cepFirst;
    int cepLast;
};

// The capital's area code and the state's postal-code range (first five digits).
const std::map<QString, StateData>& states() {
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
    return list;
}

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

const QList<DemoNames::City>& DemoNames::cities() {
    static const QList<City> list = [] {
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
        QList<City> cities;
        for (const auto& c : data)
            cities << City{QString::fromUtf8(c.nome), QString::fromLatin1(c.uf), QString::fromLatin1(c.ibge),
                           c.first, c.last};
        return cities;
    }();
    return list;
}

QString DemoNames::ddd(const QString& uf) {
    const auto found = states().find(uf);
    return found == states().end() ? QString() : QString::fromLatin1(found->second.ddd);
}

std::pair<int, int> DemoNames::cepRange(const QString& uf) {
    const auto found = states().find(uf);
    return found == states().end() ? std::pair{0, 0}
                                   : std::pair{found->second.cepFirst, found->second.cepLast};
}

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

const QStringList& DemoNames::companyEndings() {
    static const QStringList list = words({"LTDA", "LTDA", "LTDA - ME", "EIRELI", "S.A.", "& CIA LTDA"});
    return list;
}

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

const QStringList& DemoNames::qualifiers() {
    static const QStringList list = words({"", "", "", "PROFISSIONAL", "PREMIUM", "ECONÔMICO", "REFORÇADO",
                                           "SUPER", "PLUS", "MASTER", "STANDARD", "LINHA LEVE"});
    return list;
}

const QList<DemoNames::Group>& DemoNames::groups() {
    static const QList<Group> list = [] {
        const auto sub = [](const char* nome, const char* unidade, const char* ncm, double minCost,
                            double maxCost, bool fractional, std::initializer_list<const char*> nouns,
                            std::initializer_list<const char*> variants) {
            return Subgroup{QString::fromUtf8(nome),
                            QString::fromUtf8(unidade),
                            QString::fromLatin1(ncm),
                            minCost,
                            maxCost,
                            fractional,
                            words(nouns),
                            words(variants)};
        };
        return QList<Group>{
            {QStringLiteral("FERRAMENTAS"),
             {
                 sub("FERRAMENTAS MANUAIS", "UN", "82055900", 6, 90, false,
                     {"ALICATE UNIVERSAL",
                      "ALICATE DE CORTE",
                      "ALICATE DE BICO",
                      "CHAVE DE FENDA",
                      "CHAVE PHILIPS",
                      "MARTELO DE UNHA",
                      "MARRETA",
                      "SERROTE",
                      "TRENA",
                      "NÍVEL DE BOLHA",
                      "ESPÁTULA",
                      "FORMÃO",
                      "ARCO DE SERRA",
                      "CHAVE INGLESA",
                      "CHAVE DE BOCA",
                      "CHAVE ALLEN",
                      "TORQUÊS",
                      "LIMA CHATA",
                      "ESQUADRO",
                      "ESTILETE",
                      "GRAMPEADOR",
                      "ALICATE REBITADOR",
                      "SARGENTO",
                      "TALHADEIRA",
                      "COLHER DE PEDREIRO",
                      "DESEMPENADEIRA"},
                     {"6\"", "8\"", "10\"", "12\"", "PEQUENO", "MÉDIO", "GRANDE", "3M", "5M", "8M"}),
                 sub("FERRAMENTAS ELÉTRICAS", "UN", "84672100", 120, 900, false,
                     {"FURADEIRA DE IMPACTO", "PARAFUSADEIRA", "ESMERILHADEIRA ANGULAR", "SERRA TICO-TICO",
                      "LIXADEIRA ORBITAL", "SERRA CIRCULAR", "SOPRADOR TÉRMICO", "MARTELETE ROMPEDOR",
                      "TUPIA", "PLAINA ELÉTRICA", "POLITRIZ", "SERRA MÁRMORE", "PISTOLA DE PINTURA"},
                     {"127V", "220V", "BIVOLT", "12V BATERIA", "18V BATERIA", "550W", "700W", "1200W"}),
                 sub("ACESSÓRIOS PARA FERRAMENTAS", "UN", "82075011", 1.5, 45, false,
                     {"BROCA AÇO RÁPIDO", "BROCA VIDEA", "BROCA PARA MADEIRA", "DISCO DE CORTE", "DISCO FLAP",
                      "DISCO DIAMANTADO", "LIXA D'ÁGUA", "LIXA PARA FERRO", "LIXA PARA MASSA", "JOGO DE BITS",
                      "SERRA COPO", "LÂMINA PARA TICO-TICO", "ESCOVA DE AÇO", "MANDRIL"},
                     {"3MM", "4MM", "5MM", "6MM", "8MM", "10MM", "4.1/2\"", "7\"", "GRÃO 80", "GRÃO 120",
                      "GRÃO 220"}),
             }},
            {QStringLiteral("ELÉTRICA"),
             {
                 sub("FIOS E CABOS", "MT", "85444900", 0.9, 9, true,
                     {"CABO FLEXÍVEL", "FIO RÍGIDO", "CABO PP", "FIO PARALELO", "CABO DE REDE",
                      "CABO COAXIAL", "CABO PARA TELEFONE"},
                     {"1,5MM", "2,5MM", "4MM", "6MM", "10MM", "2X1,5MM", "3X2,5MM", "AZUL", "PRETO",
                      "VERMELHO", "VERDE"}),
                 sub("INTERRUPTORES E TOMADAS", "UN", "85365090", 3, 35, false,
                     {"INTERRUPTOR SIMPLES", "INTERRUPTOR PARALELO", "TOMADA 10A", "TOMADA 20A",
                      "CONJUNTO INTERRUPTOR E TOMADA", "ESPELHO CEGO", "PLUGUE MACHO", "PLUGUE FÊMEA",
                      "FILTRO DE LINHA", "EXTENSÃO ELÉTRICA", "CAMPAINHA", "DIMMER"},
                     {"BRANCO", "BEGE", "CINZA", "4X2", "4X4", "3 PINOS", "5 TOMADAS"}),
                 sub("ILUMINAÇÃO", "UN", "85395000", 4, 160, false,
                     {"LÂMPADA LED BULBO", "LÂMPADA LED TUBULAR", "PLAFON LED", "REFLETOR LED", "ARANDELA",
                      "LUMINÁRIA DE SOBREPOR", "PAINEL LED", "FITA LED", "SPOT DE EMBUTIR",
                      "SENSOR DE PRESENÇA", "LUMINÁRIA DE EMERGÊNCIA"},
                     {"9W", "12W", "15W", "18W", "24W", "50W", "100W", "LUZ BRANCA", "LUZ AMARELA"}),
                 sub("PROTEÇÃO ELÉTRICA", "UN", "85362000", 8, 120, false,
                     {"DISJUNTOR MONOPOLAR", "DISJUNTOR BIPOLAR", "DISJUNTOR TRIPOLAR", "DR DIFERENCIAL",
                      "QUADRO DE DISTRIBUIÇÃO", "DPS PROTETOR DE SURTO", "FUSÍVEL", "HASTE DE ATERRAMENTO"},
                     {"10A", "16A", "20A", "25A", "32A", "40A", "63A", "6 DISJUNTORES", "12 DISJUNTORES"}),
                 sub("ACESSÓRIOS ELÉTRICOS", "UN", "39191000", 0.8, 25, false,
                     {"FITA ISOLANTE", "FITA DE AUTOFUSÃO", "CAIXA DE LUZ", "CONDUÍTE CORRUGADO",
                      "ABRAÇADEIRA DE NYLON", "CONECTOR DE EMENDA", "TERMINAL OLHAL", "ELETRODUTO"},
                     {"10M", "20M", "3/4\"", "1\"", "4X2", "4X4", "PACOTE 100"}),
             }},
            {QStringLiteral("HIDRÁULICA"),
             {
                 sub("TUBOS", "UN", "39172300", 8, 95, false,
                     {"TUBO SOLDÁVEL", "TUBO ESGOTO", "TUBO ROSCÁVEL", "TUBO CPVC ÁGUA QUENTE", "TUBO PPR",
                      "MANGUEIRA CRISTAL"},
                     {"20MM", "25MM", "32MM", "40MM", "50MM", "75MM", "100MM", "BARRA 6M", "BARRA 3M"}),
                 sub("CONEXÕES", "UN", "39174090", 0.6, 18, false,
                     {"JOELHO 90 SOLDÁVEL", "JOELHO 45", "TÊ SOLDÁVEL", "LUVA SOLDÁVEL", "ADAPTADOR",
                      "BUCHA DE REDUÇÃO", "CAP", "UNIÃO", "CURVA 90", "REGISTRO DE ESFERA", "NIPLE",
                      "BOLSA DE LIGAÇÃO", "JUNÇÃO"},
                     {"20MM", "25MM", "32MM", "40MM", "50MM", "1/2\"", "3/4\"", "1\""}),
                 sub("METAIS SANITÁRIOS", "UN", "84818019", 15, 380, false,
                     {"TORNEIRA DE PAREDE", "TORNEIRA DE MESA", "TORNEIRA PARA JARDIM", "MISTURADOR",
                      "REGISTRO DE GAVETA", "REGISTRO DE PRESSÃO", "CHUVEIRO ELÉTRICO", "DUCHA HIGIÊNICA",
                      "VÁLVULA DE DESCARGA", "SIFÃO SANFONADO", "ENGATE FLEXÍVEL", "BOIA PARA CAIXA D'ÁGUA"},
                     {"CROMADO", "BRANCO", "1/2\"", "3/4\"", "40CM", "60CM", "127V 5500W", "220V 7500W"}),
                 sub("CAIXAS E RESERVATÓRIOS", "UN", "39251000", 45, 900, false,
                     {"CAIXA D'ÁGUA POLIETILENO", "CAIXA D'ÁGUA FIBRA", "CAIXA DE GORDURA", "CAIXA SIFONADA",
                      "RALO LINEAR", "TANQUE DE LAVAR ROUPA", "CAIXA DE INSPEÇÃO"},
                     {"100L", "250L", "310L", "500L", "1000L", "150X150", "100X100"}),
             }},
            {QStringLiteral("TINTAS E ACESSÓRIOS"),
             {
                 sub("TINTAS", "GL", "32091010", 25, 320, false,
                     {"TINTA ACRÍLICA FOSCA", "TINTA ACRÍLICA SEMIBRILHO", "TINTA LÁTEX PVA",
                      "ESMALTE SINTÉTICO", "TINTA PARA PISO", "TINTA EPÓXI", "TEXTURA ACRÍLICA",
                      "TINTA PARA TELHA"},
                     {"BRANCO NEVE", "BRANCO GELO", "PALHA", "AREIA", "CINZA", "AZUL CÉU", "VERDE MUSGO",
                      "CONCRETO", "VERMELHO", "PRETO", "PÉROLA", "MARFIM"}),
                 sub("COMPLEMENTOS DE PINTURA", "UN", "32141010", 8, 140, false,
                     {"MASSA CORRIDA", "MASSA ACRÍLICA", "SELADOR ACRÍLICO", "FUNDO PREPARADOR",
                      "VERNIZ MARÍTIMO", "SELADORA PARA MADEIRA", "AGUARRÁS", "THINNER", "TINTA SPRAY",
                      "ZARCÃO", "SOLVENTE"},
                     {"900ML", "3,6L", "18L", "400ML", "1L", "5L", "BRILHANTE", "FOSCO"}),
                 sub("ACESSÓRIOS DE PINTURA", "UN", "96034090", 2, 60, false,
                     {"ROLO DE LÃ", "ROLO DE ESPUMA", "PINCEL", "TRINCHA", "BANDEJA PARA PINTURA",
                      "FITA CREPE", "LONA PLÁSTICA", "EXTENSOR PARA ROLO", "ESPÁTULA PLÁSTICA",
                      "LIXA DE PAREDE"},
                     {"5CM", "9CM", "15CM", "23CM", "1\"", "2\"", "3\"", "18MMX50M", "48MMX50M"}),
             }},
            {QStringLiteral("FIXAÇÃO"),
             {
                 sub("PARAFUSOS", "CX", "73181500", 4, 60, false,
                     {"PARAFUSO SEXTAVADO", "PARAFUSO PARA MADEIRA", "PARAFUSO AUTOATARRACHANTE",
                      "PARAFUSO FRANCÊS", "PARAFUSO PARA DRYWALL", "PARAFUSO COM BUCHA", "PARAFUSO MÁQUINA"},
                     {"3,5X25", "4X40", "4,5X50", "5X60", "6X70", "M6X50", "M8X60", "1/4X2\"", "CAIXA 100"}),
                 sub("BUCHAS E CHUMBADORES", "PCT", "39269090", 2, 40, false,
                     {"BUCHA DE NYLON", "BUCHA PARA DRYWALL", "CHUMBADOR PARABOLT", "BUCHA BASCULANTE",
                      "TARUGO"},
                     {"S6", "S8", "S10", "S12", "1/4\"", "3/8\"", "PACOTE 50", "PACOTE 100"}),
                 sub("PREGOS", "KG", "73171000", 9, 28, true,
                     {"PREGO COM CABEÇA", "PREGO SEM CABEÇA", "PREGO ANELADO", "PREGO DE AÇO",
                      "PREGO TELHEIRO"},
                     {"12X12", "15X15", "17X21", "18X27", "19X36", "22X48", "GALVANIZADO"}),
                 sub("PORCAS E ARRUELAS", "PCT", "73181600", 1.5, 30, false,
                     {"PORCA SEXTAVADA", "ARRUELA LISA", "ARRUELA DE PRESSÃO", "BARRA ROSCADA", "REBITE POP",
                      "GRAMPO U"},
                     {"M6", "M8", "M10", "1/4\"", "5/16\"", "3/8\"", "PACOTE 20", "1M"}),
             }},
            {QStringLiteral("MATERIAIS BÁSICOS"),
             {
                 sub("CIMENTO E ARGAMASSA", "SC", "25232910", 12, 45, false,
                     {"CIMENTO CP II", "CIMENTO CP III", "ARGAMASSA AC I", "ARGAMASSA AC II",
                      "ARGAMASSA AC III", "REJUNTE FLEXÍVEL", "CAL HIDRATADA", "GESSO EM PÓ", "MASSA PRONTA"},
                     {"50KG", "25KG", "20KG", "15KG", "5KG", "1KG", "BRANCO", "CINZA", "BEGE"}),
                 sub("AGREGADOS", "M3", "25059000", 60, 180, true,
                     {"AREIA MÉDIA", "AREIA FINA", "PEDRA BRITADA", "PEDRISCO", "TERRA VEGETAL"},
                     {"LAVADA", "Nº 1", "Nº 2", "GRANEL"}),
                 sub("IMPERMEABILIZANTES", "UN", "32149000", 15, 220, false,
                     {"MANTA LÍQUIDA", "IMPERMEABILIZANTE ACRÍLICO", "MANTA ASFÁLTICA",
                      "ADITIVO PARA ARGAMASSA", "VEDACIT", "HIDROFUGANTE", "SILICONE INCOLOR"},
                     {"1KG", "4KG", "18KG", "3,6L", "18L", "10M", "280G"}),
                 sub("TELHAS E BLOCOS", "UN", "68109900", 1.2, 90, false,
                     {"TELHA DE FIBROCIMENTO", "TELHA CERÂMICA", "TELHA TRANSLÚCIDA", "BLOCO DE CONCRETO",
                      "TIJOLO CERÂMICO", "CUMEEIRA", "CAIXILHO"},
                     {"2,44X1,10", "1,53X1,10", "6MM", "9X19X39", "14X19X39", "8 FUROS", "COLONIAL"}),
             }},
            {QStringLiteral("JARDINAGEM"),
             {
                 sub("FERRAMENTAS DE JARDIM", "UN", "82019000", 10, 140, false,
                     {"ENXADA", "PÁ QUADRADA", "PÁ DE BICO", "CAVADEIRA", "RASTELO", "TESOURA DE PODA",
                      "PODÃO", "FACÃO", "REGADOR", "CARRINHO DE MÃO", "ANCINHO", "SACHO"},
                     {"CABO 1,20M", "CABO 1,50M", "SEM CABO", "5L", "10L", "60L", "PNEU MACIÇO"}),
                 sub("IRRIGAÇÃO", "UN", "39173900", 3, 120, false,
                     {"MANGUEIRA DE JARDIM", "ESGUICHO", "ASPERSOR", "ENGATE RÁPIDO",
                      "CARRETEL PARA MANGUEIRA", "TORNEIRA PLÁSTICA", "GOTEJADOR"},
                     {"15M", "20M", "30M", "50M", "1/2\"", "3/4\"", "REGULÁVEL"}),
                 sub("ADUBOS E SEMENTES", "UN", "31052000", 2, 60, false,
                     {"ADUBO NPK", "ADUBO ORGÂNICO", "SUBSTRATO", "SEMENTE DE GRAMA", "HÚMUS DE MINHOCA",
                      "CALCÁRIO", "FERTILIZANTE FOLIAR"},
                     {"1KG", "2KG", "5KG", "25KG", "500G", "10-10-10", "4-14-8"}),
             }},
            {QStringLiteral("UTILIDADES DOMÉSTICAS"),
             {
                 sub("LIMPEZA", "UN", "96031000", 2, 45, false,
                     {"VASSOURA", "RODO", "BALDE", "PÁ DE LIXO", "ESCOVA DE LIMPEZA", "PANO DE CHÃO",
                      "ESPONJA", "LIXEIRA", "MOP", "FLANELA", "DESENTUPIDOR"},
                     {"PEQUENO", "MÉDIO", "GRANDE", "10L", "15L", "40CM", "60CM", "COM TAMPA"}),
                 sub("ESCADAS E ORGANIZAÇÃO", "UN", "76169900", 25, 600, false,
                     {"ESCADA DE ALUMÍNIO", "ESCADA DE MADEIRA", "ESCADA EXTENSÍVEL", "CAIXA ORGANIZADORA",
                      "PRATELEIRA", "SUPORTE PARA BICICLETA", "GANCHO", "VARAL DE CHÃO",
                      "CAIXA DE FERRAMENTAS"},
                     {"3 DEGRAUS", "5 DEGRAUS", "7 DEGRAUS", "2X7", "30L", "60CM", "PLÁSTICA", "METÁLICA"}),
             }},
            {QStringLiteral("SEGURANÇA E EPI"),
             {
                 sub("EQUIPAMENTOS DE PROTEÇÃO", "UN", "65061000", 2, 160, false,
                     {"LUVA DE RASPA", "LUVA NITRÍLICA", "LUVA DE LÁTEX", "ÓCULOS DE PROTEÇÃO", "CAPACETE",
                      "BOTINA DE SEGURANÇA", "PROTETOR AURICULAR", "MÁSCARA PFF2", "CINTO DE SEGURANÇA",
                      "AVENTAL DE RASPA", "PROTETOR FACIAL"},
                     {"P", "M", "G", "GG", "38", "40", "42", "INCOLOR", "FUMÊ", "AMARELO"}),
                 sub("SINALIZAÇÃO", "UN", "39269090", 3, 80, false,
                     {"CONE DE SINALIZAÇÃO", "FITA ZEBRADA", "PLACA DE SINALIZAÇÃO", "EXTINTOR",
                      "CORRENTE PLÁSTICA", "LANTERNA"},
                     {"50CM", "75CM", "200M", "PÓ ABC 4KG", "ÁGUA 10L", "LED"}),
             }},
            {QStringLiteral("FECHADURAS E FERRAGENS"),
             {
                 sub("FECHADURAS", "UN", "83014000", 20, 280, false,
                     {"FECHADURA EXTERNA", "FECHADURA INTERNA", "FECHADURA DE BANHEIRO", "FECHADURA DIGITAL",
                      "CADEADO", "CILINDRO", "FECHO DE SEGURANÇA", "TRINCO"},
                     {"CROMADA", "BRONZE", "INOX", "25MM", "35MM", "45MM", "50MM", "SEGREDO TETRA"}),
                 sub("FERRAGENS PARA PORTAS E MÓVEIS", "UN", "83021000", 1.5, 70, false,
                     {"DOBRADIÇA", "PUXADOR", "CORREDIÇA TELESCÓPICA", "MOLA AÉREA", "PORTA-CADEADO",
                      "CANTONEIRA", "FERROLHO", "ROLDANA", "TRILHO PARA PORTA DE CORRER"},
                     {"3\"", "3.1/2\"", "35CM", "45CM", "96MM", "128MM", "1M", "2M", "ZINCADA"}),
             }},
        };
    }();
    return list;
}

const QList<DemoNames::Service>& DemoNames::services() {
    static const QList<Service> list = [] {
        const struct {
            const char* descricao;
            const char* unidade;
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
        QList<Service> services;
        for (const auto& s : data)
            services << Service{QString::fromUtf8(s.descricao), QString::fromLatin1(s.unidade), s.price};
        return services;
    }();
    return list;
}

const QStringList& DemoNames::units() {
    static const QStringList list =
        words({"UN", "PC", "CX", "KG", "MT", "LT", "GL", "PCT", "RL", "M2", "M3", "SC", "JG", "PAR", "DES"});
    return list;
}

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

const QStringList& DemoNames::paymentForms() {
    static const QStringList list =
        words({"DINHEIRO", "PIX", "CARTÃO DE DÉBITO", "CARTÃO DE CRÉDITO", "CHEQUE", "BOLETO", "CREDIÁRIO"});
    return list;
}

const QStringList& DemoNames::colours() {
    static const QStringList list =
        words({"BRANCO", "PRETO", "CINZA", "AZUL", "VERDE", "VERMELHO", "AMARELO", "MARROM", "BEGE", "INOX"});
    return list;
}

const QStringList& DemoNames::sizes() {
    static const QStringList list = words({"PP", "P", "M", "G", "GG", "ÚNICO"});
    return list;
}

} // namespace maintenance
