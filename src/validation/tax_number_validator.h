// clsValNIF: the Spanish tax-number validator. It decides whether a text is a
// well-formed personal number (eight digits and a letter, or one of the
// letters K, L, M, T, X, Y, Z, seven digits and a letter) or entity number
// (an entity letter, seven digits and a control digit or letter), whether its
// control character is right, and which kind of person or entity its first
// character stands for.
//
// The caller assigns the text (strValor, or strValorNIF / strValorCIF to try
// one class only) and then reads the verdicts; the whole analysis runs inside
// the assignment, following the protocol of clsValidacion: the same
// normalised text assigned again runs nothing, and switching booDesconocido
// analyses the held text again. booAutoFormato takes effect at the next
// assignment.
//
// Where this validator knowingly departs from the usual published rules:
// the number 1 ("00000001R") never gets a control letter, so it is never
// valid; the prefix T is accepted as a personal kind (foreigner without
// foreigner number); entity letters C, D, F, G, J, U and V accept only the
// control digit, and R only the control letter.
#pragma once

#include "validation/validator_state.h"

#include <string>

class clsValNIF {
public:
    clsValNIF();

    // Kind of personal number.
    bool booPFNormal() const;
    bool booPFMenorDeEdad() const;
    bool booPFResidenteEnExtranjero() const;
    bool booPFExtranjeroConNie() const;
    bool booPFExtranjeroConNie_X() const;
    bool booPFExtranjeroConNie_Y() const;
    bool booPFExtranjeroConNie_Z() const;
    bool booPFExtranjeroConNieNoResidente() const;
    bool booPFExtranjeroSinNie() const;
    // Kind of entity.
    bool booPJSociedadAnonima() const;
    bool booPJSociedadLimitada() const;
    bool booPJSociedadColectiva() const;
    bool booPJSociedadComanditaria() const;
    bool booPJComunidadDeBienes() const;
    bool booPJSociedadCooperativa() const;
    bool booPJAsociacion() const;
    bool booPJSociedadCivil() const;
    bool booPJComunidadDePropietarios() const;
    bool booPJEntidadNoResidente() const;
    bool booPJCorporacionLocal() const;
    bool booPJOrganismoAutonomo() const;
    bool booPJOrganoDeLaAdministracion() const;
    bool booPJOrganismoEstatalLocal() const;
    bool booPJUnionTemporalEmpresas() const;
    bool booPJOtrasAsociaciones() const;
    bool booPJEstablecimientoNOResidente() const;
    bool booPJInstitucionReligiosa() const;

    // Unclassified mode: every non-empty text is accepted.
    bool booDesconocido() const;
    void booDesconocido(bool value);

    short intError() const;
    std::string strValor() const;
    bool booVal_Correcto() const;
    bool booAutoFormato() const;
    void booAutoFormato(bool value);
    bool booFmt_Correcto() const;
    bool booPJ() const;
    std::string strLetra_Control() const;
    std::string strDigito_Control() const;
    bool booPF() const;

    void strValor(const std::string& value);      // personal or entity number
    void strValorNIF(const std::string& value);   // personal number only
    void strValorCIF(const std::string& value);   // entity number only

private:
    static std::string strCaracteres_Tipo(const std::string& clase);
    static int intPosicion_Tipo(const std::string& clase, const std::string& caracter);
    bool booEs_Tipo(const std::string& clase, const std::string& caracter) const;
    int intMarcar_Tipo(const std::string& clase, const std::string& caracter);
    bool booEstado_Iniciado() const { return m_estado.booValor_Iniciado(); }
    bool booEstado_Cambiado() const { return m_estado.booValor_Cambiado(); }
    void Asignar_Error(short code) { m_estado.intError(code); }
    clsValidacion& objEstado() { return m_estado; }
    void Iniciar_Analisis();
    bool Asignar_Valor(const std::string& text, int mode = 0);
    bool Analizar(int mode = 0);
    bool Validar(int mode = 0);
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    void Mostrar_Error(const std::string& caption);

    clsValidacion m_estado;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPJ = false;
    bool m_booPF = false;
    std::string m_strLetra_Control;
    std::string m_strDigito_Control;
    std::string m_strMarcaTipo = std::string(17, ' ');
};
