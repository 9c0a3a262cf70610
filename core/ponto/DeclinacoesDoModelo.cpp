// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/DeclinacoesDoModelo.h"

#include "ponto/TextosPoligonal.h"

namespace pexal {

// Gives declinations for a traverse, loading a model only when a year is first asked for and
// reusing it afterwards. That first request also records the model's name and any validity
// warning, so the notes and warnings cover just the years asked so far. The catalogue is held by
// reference and must outlive the object.
DeclinacoesDoModelo::DeclinacoesDoModelo(CatalogoModelos& catalogo, std::string escolha,
                                         DatumGeodesico datum, double altitude)
    : Catalogo(catalogo), Escolha(std::move(escolha)), DatumDoCalculo(DadosDoDatum(datum)),
      Altitude(altitude) {}

double DeclinacoesDoModelo::operator()(double latitude, double longitude, double ano) {
    auto carregado = Carregados.find(ano);
    if (carregado == Carregados.end()) {
        const ModeloCampo& campo = ResolveModelo(Catalogo, Escolha, ano);
        auto modelo = std::make_unique<ModeloGeomagnetico>();
        modelo->Carrega(campo, ano, DatumDoCalculo.SemiEixoA, DatumDoCalculo.SemiEixoB);
        Usados.push_back({ano, campo.Nome});
        if (const auto aviso = AvisoDeValidade(campo, ano))
            AvisosDados.push_back(*aviso);
        // Stored last: if resolving or loading throws, the year stays out of the map and the next
        // request tries again.
        carregado = Carregados.emplace(ano, std::move(modelo)).first;
    }
    return carregado->second->CalculaDeclinacoes(Altitude, latitude, longitude, ano, ano + 1)
        .Declinacao;
}

std::vector<std::string> DeclinacoesDoModelo::NotasDosModelos() const {
    std::vector<std::string> notas;
    for (const ModeloUsado& usado : Usados)
        notas.push_back("Modelo geomagnético para o ano " + NumeroVirgula(usado.Ano, 4) + ": " +
                        usado.Nome + ".");
    return notas;
}

} // namespace pexal
