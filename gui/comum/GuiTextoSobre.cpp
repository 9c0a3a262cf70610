// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiTextoSobre.h"

#include "Versao.h"

QStringList LinhasDoSobre() {
    return {
        QString(),
        QString(29, u' ') + QStringLiteral("Programa Pexal, versão " PEXAL_VERSAO),
        QString(),
        QStringLiteral(
            "Programa para calcular a declinação magnética de um lugar entre os anos de "),
        QStringLiteral("1900 a 2015"),
        QStringLiteral("Baseado em: NGDC's Geomagnetic Field Modeling software for the IGRF and "),
        QStringLiteral("WMM. "),
        QStringLiteral("Permite a entrada de coordenadas planas ou geodésica."),
        QStringLiteral(
            "Programas adicionais: Identificação da carta ao milionésimo (Carta do IBGE) "),
        QStringLiteral("e "),
        QStringLiteral("Cálculo do meridiano central (sistemas: UTM, LTM, RTM)"),
        QString(),
        // Authorship and sponsor.
        QStringLiteral("Autoria: equipe PEXAL, 2026."),
        QString(),
        QStringLiteral("Patrocínio: nenhum; o programa é desenvolvido pela própria equipe PEXAL."),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("de "),
        QStringLiteral("qualquer natureza. "),
        QString(),
        // Contact, authors and acknowledgements.
        QStringLiteral("Erros e sugestões: registre-os no sistema de acompanhamento de problemas "
                       "(issues) do projeto PEXAL."),
        QStringLiteral("Os autores: a equipe PEXAL, que desenvolve ferramentas de cálculo para "
                       "agrimensores e cartógrafos do Brasil."),
        QStringLiteral(
            "Agradecimentos: ao grupo de trabalho V-MOD da IAGA, pelos coeficientes do "
            "IGRF, e aos produtores do WMM, o NCEI da NOAA e o British Geological Survey."),
        QString(),
        // The geomagnetic models.
        QStringLiteral("Modelos geomagnéticos:"),
        QStringLiteral("IGRF-14 (1900 a 2030), da IAGA (grupo de trabalho V-MOD);"),
        QStringLiteral("WMM2025 (2025 a 2030), do NCEI da NOAA e do British Geological Survey;"),
        QStringLiteral("IGRF-10/WMM2010, a tabela das versões anteriores, usada de 2005 a 2015;"),
        QStringLiteral("e os arquivos de modelo instalados (tabela IGRF ou arquivo COF)."),
        QString(),
    };
}
