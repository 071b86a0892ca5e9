// What the tests of the loading and of clsComun work with: the managers of a
// run loaded from a private copy of the generated read database (optionally
// changed by a test's own statements), a model object that records the
// entities it is handed, the twelve objects of a new declaration, and
// records built with the record processor from values in field order.
#pragma once

#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/collection.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "print-module/comun/carga_declaracion.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/cls_entidad.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"
#include "records/procesador_ficheros.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tormik::pruebas {

// A model object that keeps the entities handed to it, or (sinEntidades)
// answers booAddEntidad as a model without entities does.
class DeclaracionDoble : public clsDeclaracionModelo {
public:
    explicit DeclaracionDoble(bool p_booConEntidades = true) : m_booConEntidades(p_booConEntidades) {}
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>&, std::shared_ptr<gmi::clsGestorMensajes>&,
                     std::shared_ptr<gmi::clsGestorParametros>&, std::shared_ptr<clsgestorObjetos>&) override {}
    bool booNuevo(kovel::CollectionPtr&) override { return true; }
    void lngNumeroDeclaracionProceso(std::int32_t) override {}
    bool booValidar(kovel::CollectionPtr&, kovel::CollectionPtr&, bool&) override { return true; }
    bool booObtenerMAC_FIC(kovel::CollectionPtr&, kovel::CollectionPtr&) override { return true; }
    bool booObtenerMAC_IMP(kovel::CollectionPtr&, kovel::CollectionPtr&) override { return true; }
    bool booFormaPagoResultadoXML(kovel::CollectionPtr&, bool, std::int32_t&, std::string&, std::int32_t&,
                                  std::string&, std::string&, std::string&) override { return true; }
    void DebugValores(const std::string&, kovel::CollectionPtr&) override {}
    bool booAddEntidad(std::shared_ptr<clsEntidad>& p_objEntidad) override;

    std::vector<std::shared_ptr<clsEntidad>> entidades;

private:
    bool m_booConEntidades;
};

class Entorno {
public:
    // The generated read database, then p_strSql on the private copy.
    explicit Entorno(const std::string& p_strSql = {}, const std::string& p_strIdioma = "C", bool p_booNuevo = true);
    ~Entorno();

    // A record of the type from its values in field order (after TIPO_REG).
    std::string registro(const std::string& p_strTipo, std::initializer_list<std::string> p_valores) const;
    // A group of records, in order.
    kovel::CollectionPtr grupo(std::initializer_list<std::string> p_registros) const;
    // The codes of the error entries, in order.
    std::vector<std::string> codigos() const;
    std::vector<std::string> descripciones() const;
    // A property's value in the declaration.
    kovel::Value valor(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    // Loads the group as the declaration of the model.
    bool cargar(kovel::CollectionPtr p_colRegistros, const std::string& p_strModelo = "303");

    kovel::testing::ScratchFolder carpeta;
    std::shared_ptr<kovel::db::Database> base;
    kovel::testing::RecordingMessageBoxes cajas;
    ServiciosCarga s;
    std::shared_ptr<gmi::clsGestorParametros> parametros;
    std::shared_ptr<DeclaracionDoble> declaracion;
    clsComun comun;
    kovel::CollectionPtr valores;
    kovel::CollectionPtr errores;
    std::string referencia = "REF0000001";

private:
    std::string m_strIdiomaAnterior;
    std::shared_ptr<kovel::periods::clsControlPartidas> m_objPartidasAnteriores;
};

} // namespace tormik::pruebas
