// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OpcoesComuns.h"

#include "cli/CodigosSaida.h"
#include "cli/FormatoAmbiente.h"
#include "cli/NomesOpcoes.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"
#include "cli/SistemaOperacional.h"
#include "text/Sexagesimal.h"
#include "text/Datas.h"

#include <CLI/CLI.hpp>
#include <ctime>

namespace pexal {

namespace {

// Shared heading that makes the help list these options together, apart from a command's own.
constexpr const char* Grupo = "Opções comuns";

// Accepts a text that IndiceDoItem finds in the list. CLI11 takes an empty answer as accepted and
// any other as the error message. The validator keeps only a view of `itens`, so the list must
// outlive the parse.
CLI::Validator ItemDaCaixa(std::span<const std::string_view> itens) {
    return CLI::Validator(
        [itens](std::string& texto) -> std::string {
            if (IndiceDoItem(texto, itens))
                return {};
            return "'" + texto + "' não é um destes: " + ListaItens(itens);
        },
        "");
}

// One character (none when `podeVazio`) that is none of `proibidos`.
CLI::Validator Separador(bool podeVazio, std::string_view proibidos, std::string_view quais) {
    // The copy made by [=] holds views, not characters, so `proibidos` and `quais` must point to
    // text that lives on, such as the literals and constants passed below.
    return CLI::Validator(
        [=](std::string& texto) -> std::string {
            if (texto.empty() && podeVazio)
                return {};
            // The length of the first character is compared with the whole text in bytes, so "ab"
            // is refused while one character that takes several UTF-8 bytes can pass.
            if (texto.empty() || TamanhoCaractere(texto) != texto.size())
                return "o separador '" + texto + "' deve ser um único caractere";
            // This search goes byte by byte. The forbidden characters are ASCII, which never
            // occurs inside a longer UTF-8 character, so it gives no false match.
            if (texto.find_first_of(proibidos) != std::string::npos)
                return "o separador '" + texto + "' não pode ser " + std::string(quais);
            return {};
        },
        "");
}

// Separators of numbers: no digit, sign or exponent letter.
constexpr std::string_view ProibidosNumero = "0123456789+-eE";
// Completes the message "não pode ser ..."; change it together with ProibidosNumero.
constexpr std::string_view QuaisNumero = "algarismo, sinal nem 'e'";

} // namespace

// CLI11 keeps references to the fields of `opcoes` and fills them during the parse, so the struct
// must stay in place until then. Defaults shown in the help are the values the fields hold at this
// moment. Checks here see one option at a time; dates, angles and the set of separators are read
// later by FormatoDasOpcoes and PedidoDasOpcoes.
void AdicionaOpcoesComuns(CLI::App& comando, OpcoesComuns& opcoes) {
    // No check here: the date can only be read once all separators are known, and --separador-data
    // may come after it on the command line.
    comando.add_option("--data", opcoes.Data, "Data do cálculo, DD/MM/AAAA (padrão: hoje)")
        ->type_name("DATA")
        ->group(Grupo);
    // Value options without the TakeLast policy keep CLI11's default, which refuses an option
    // given twice.
    comando
        .add_option("--datum", opcoes.Datum,
                    "Datum: " + ListaItens(NomesDatum) + ", ou o índice 0 a 3")
        ->type_name("DATUM")
        ->capture_default_str()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast) // the last one given counts
        ->check(ItemDaCaixa(NomesDatum))
        ->group(Grupo);
    comando
        .add_option("--coordenadas", opcoes.Coordenadas,
                    "Tipo de coordenada: " + ListaItens(NomesCoordenadas))
        ->type_name("TIPO")
        ->capture_default_str()
        ->check(ItemDaCaixa(NomesCoordenadas))
        ->group(Grupo);
    comando
        .add_option("--hemisferio", opcoes.Hemisferio,
                    "Hemisfério das coordenadas planas: NORTE ou SUL")
        ->type_name("HEMISFERIO")
        ->capture_default_str()
        ->check(ItemDaCaixa(NomesHemisferio))
        ->group(Grupo);
    // Stays a text for the same reason as the date. The default "-51" has no decimal part, so the
    // choice of separators does not affect it.
    comando
        .add_option("--meridiano-central", opcoes.MeridianoCentral,
                    "Meridiano central (ggg,mmss; -51 é 51° Oeste), levado ao meridiano central "
                    "do fuso do sistema plano")
        ->type_name("TEXTO")
        ->capture_default_str()
        ->group(Grupo);
    // transform, unlike check, stores the spelling of the list: "SISTEMA" becomes "sistema".
    // FormatoDasOpcoes compares with exact case and depends on this.
    comando
        .add_option("--separadores", opcoes.Separadores,
                    "padrao: vírgula decimal, ponto de milhar e barra na data, qualquer que "
                    "seja o idioma do sistema; sistema: os do ambiente (LC_NUMERIC, LC_TIME). "
                    "As três opções abaixo trocam um separador de cada vez")
        ->type_name("QUAIS")
        ->capture_default_str()
        ->transform(CLI::IsMember({"padrao", "sistema"}, CLI::ignore_case))
        ->group(Grupo);
    comando
        .add_option("--separador-decimal", opcoes.SeparadorDecimal,
                    "Separador decimal (padrão: vírgula)")
        ->type_name("C")
        ->check(Separador(false, ProibidosNumero, QuaisNumero))
        ->group(Grupo);
    // The only separator that may be empty: an empty text is a given value (no grouping), not the
    // same as leaving the option out.
    comando
        .add_option("--separador-milhar", opcoes.SeparadorMilhar,
                    "Separador de milhar, ou \"\" para nenhum (padrão: ponto)")
        ->type_name("C")
        ->check(Separador(true, ProibidosNumero, QuaisNumero))
        ->group(Grupo);
    // Signs are allowed here, so 25-12-2024 can be read with "-" as the separator.
    comando
        .add_option("--separador-data", opcoes.SeparadorData,
                    "Separador da data (padrão: barra)")
        ->type_name("C")
        ->check(Separador(false, "0123456789", "algarismo"))
        ->group(Grupo);
    comando
        .add_option("--modelo", opcoes.Modelo,
                    "Modelo geomagnético: automatico (pela data: igrf14 antes de 2005 e de 2015 "
                    "a 2025, igrf10-wmm2010 de 2005 a 2015, wmm2025 de 2025 a 2030), "
                    "igrf10-wmm2010, igrf14, wmm2025, o nome de um arquivo de modelo instalado "
                    "(veja o comando modelos) ou o caminho de um arquivo .COF ou IGRF")
        ->type_name("MODELO")
        ->capture_default_str()
        ->group(Grupo);
    comando
        .add_flag("--estrito", opcoes.Estrito,
                  "Interrompe o cálculo (código 5) quando a data está fora do período de "
                  "validade do modelo, em vez de só avisar")
        ->group(Grupo);
}

// Takes a whole format first, then replaces single separators. With the defaults and only
// `--separador-decimal .`, the thousands separator is still the period, so both are the same when
// the check below runs.
FormatoRegional FormatoDasOpcoes(const OpcoesComuns& opcoes) {
    FormatoRegional formato =
        opcoes.Separadores == "sistema" ? FormatoDoAmbiente() : FormatoRegional{};
    // Tests whether the option was given, not whether its text is empty; otherwise an empty
    // --separador-milhar could not remove the period.
    if (opcoes.SeparadorDecimal)
        formato.SeparadorDecimal = *opcoes.SeparadorDecimal;
    if (opcoes.SeparadorMilhar)
        formato.SeparadorMilhar = *opcoes.SeparadorMilhar;
    if (opcoes.SeparadorData)
        formato.SeparadorData = *opcoes.SeparadorData;
    // Must come after the replacements: the option checks never see two separators together.
    if (const std::string problema = ProblemaDoFormato(formato); !problema.empty())
        throw ErroUso(problema);
    return formato;
}

// Searches the same list as the option's check, so a text that passed the parse has an entry.
TipoCoordenada TipoDasOpcoes(const OpcoesComuns& opcoes) {
    return EscolhaDoTexto<TipoCoordenada>(opcoes.Coordenadas, NomesCoordenadas);
}

PedidoPonto PedidoDasOpcoes(const OpcoesComuns& opcoes, const FormatoRegional& formato,
                            std::chrono::year_month_day hoje) {
    PedidoPonto pedido;
    // `hoje` counts only when --data was not given.
    pedido.Data = opcoes.Data ? TextoParaData(formato, *opcoes.Data) : hoje;
    pedido.Datum = EscolhaDoTexto<DatumGeodesico>(opcoes.Datum, NomesDatum);
    pedido.Tipo = TipoDasOpcoes(opcoes);
    pedido.Hemisferio = EscolhaDoTexto<Hemisferio>(opcoes.Hemisferio, NomesHemisferio);
    // Read for every kind of coordinates, although the value is used only when there is a plane
    // system.
    const double meridiano =
        LeAnguloTexto(formato, opcoes.MeridianoCentral, EixoAngulo::Longitude, 180,
                      "meridiano central");
    // Moves the typed meridian to the centre of its zone. In UTM, with zones 6° wide, -50 lies
    // between -54 and -48, so the request gets -51. Without a plane system the request keeps its
    // initial central meridian.
    if (const SistemaPlano* sistema = SistemaDoTipo(pedido.Tipo))
        pedido.MeridianoCentral =
            MeridianoDaZona(sistema->LarguraFuso, sistema->DeslocFuso, meridiano);
    return pedido;
}

std::chrono::year_month_day Hoje() {
    const std::time_t agora = std::time(nullptr);
    const std::tm local = HoraLocal(agora);
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

} // namespace pexal
