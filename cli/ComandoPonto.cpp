#include "cli/ComandoPonto.h"

#include "calc/Calculo.h"
#include "cli/AvisoValidade.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace pexal {

namespace {

// The pair that the coordinate type asks for must be given, the other not.
void ConfereCoordenadas(const OpcoesPonto& opcoes, bool plano) {
    const bool geodesicas = opcoes.Latitude || opcoes.Longitude;
    const bool planas = opcoes.Norte || opcoes.Este;
    if (plano) {
        if (geodesicas)
            throw ErroUso("--lat e --lon valem só com --coordenadas GEODESICAS; "
                          "com UTM, LTM ou RTM use --norte e --este");
        if (!opcoes.Norte || !opcoes.Este)
            throw ErroUso("com UTM, LTM ou RTM o ponto precisa de --norte e --este");
    } else {
        if (planas)
            throw ErroUso("--norte e --este valem só com --coordenadas UTM, LTM ou RTM; "
                          "com GEODESICAS use --lat e --lon");
        if (!opcoes.Latitude || !opcoes.Longitude)
            throw ErroUso("o ponto precisa de --lat e --lon");
    }
}

// The point boxes, read as the window reads them when they are left.
void LeCaixasDoPonto(const OpcoesPonto& opcoes, Janela& janela) {
    EstadoCalculo& estado = janela.Estado;
    if (janela.IndiceTipo == 0) {
        estado.Latitude = AnguloDigitado(*opcoes.Latitude);
        estado.Longitude = AnguloDigitado(*opcoes.Longitude);
    } else {
        estado.Norte = LeNumero(*opcoes.Norte);
        estado.Este = LeNumero(*opcoes.Este);
    }
    estado.Altitude = LeNumero(opcoes.Altitude);
}

void ImprimeLinha(const std::string& texto) {
    std::fputs(texto.c_str(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

CLI::App* RegistraPonto(CLI::App& app, OpcoesPonto& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "ponto", "Calcula um ponto: imprime a linha de resultado (DATA; LATITUDE; LONGITUDE; "
                 "ALTITUDE; DECLINAÇÃO MAGNÉTICA; VARIAÇÃO ANUAL; CONVERGÊNCIA MERIDIANA)");
    comando
        ->add_option("--lat", opcoes.Latitude,
                     "Latitude ggg,mmss, negativa ao sul (-27,3015 é 27°30'15\" Sul)")
        ->type_name("TEXTO");
    comando
        ->add_option("--lon", opcoes.Longitude,
                     "Longitude ggg,mmss, negativa a oeste (-50,3612 é 50°36'12\" Oeste)")
        ->type_name("TEXTO");
    comando->add_option("--norte", opcoes.Norte, "Norte (Y) em metros, com UTM, LTM ou RTM")
        ->type_name("TEXTO");
    comando->add_option("--este", opcoes.Este, "Este (X) em metros, com UTM, LTM ou RTM")
        ->type_name("TEXTO");
    comando->add_option("--altitude", opcoes.Altitude, "Altitude em metros")
        ->type_name("TEXTO")
        ->capture_default_str();
    comando->add_flag("--detalhes", opcoes.Detalhes,
                      "Imprime também, uma por linha, a declinação com (Este)/(Oeste), a "
                      "variação anual e a convergência");
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaPonto(const OpcoesPonto& opcoes) {
    ConfereCoordenadas(opcoes, IndiceCoordenadas(opcoes.Comuns) != 0);
    DefineSeparadores(opcoes.Comuns);
    Janela janela = MontaJanela(opcoes.Comuns, Hoje());
    LeCaixasDoPonto(opcoes, janela);

    AvisoValidade aviso(opcoes.Comuns.Estrito);
    ModeloGeomagnetico modelo;
    const auto resultado = Calculo(janela.Estado, janela.IndiceTipo, janela.IndiceHemisferio,
                                   modelo, aviso.Confirmacao());
    if (!resultado)
        return aviso.Interrompe();

    ImprimeLinha(resultado->Linha);
    if (opcoes.Detalhes) {
        ImprimeLinha(resultado->TextoDeclinacao);
        ImprimeLinha(resultado->TextoVariacao);
        ImprimeLinha(resultado->TextoConvergencia);
    }
    return CodigoSaida::Sucesso;
}

} // namespace pexal
