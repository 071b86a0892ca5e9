// Heap sort of the report's rows (see ordenacion.h). The rows are sorted
// through a vector of their column values read once, with the same sifts and
// exchanges a sort in place would make, so that equal rows end where that
// sort would put them.
#include "backup/ordenacion.h"

#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"

#include <vector>

namespace {

// Ordenar copies each row of the collection into an entry beside the key taken from one column,
// has Monticulo reorder the entries in place, and puts a new collection in the caller's pointer.
// Keys compare as numbers when the type starts with "IM", as text otherwise.
struct FilaOrden {
    kovel::Value fila;
    std::string texto;
    double numero = 0;
};

class Monticulo {
public:
    Monticulo(std::vector<FilaOrden>& filas, bool importe, bool descendente)
        : m_filas(filas), m_importe(importe), m_descendente(descendente)
    {
    }

    void ordenar()
    {
        long n = static_cast<long>(m_filas.size());
        // Positions past n / 2 have no children, so sifting starts there and goes down to 1: with
        // 5 rows, 2 and then 1. With none or one, nothing runs.
        for (long k = n / 2 + 1; k > 1;) {
            --k;
            criba(k, n);
        }
        while (n >= 2) {
            intercambiar(1, n);
            --n;
            criba(1, n);
        }
    }

private:
    // Positions run from 1.
    FilaOrden& en(long i) { return m_filas[static_cast<std::size_t>(i - 1)]; }

    // True when a must come before b in the final order. The heap keeps the last row at its top,
    // and ordenar moves it to the end.
    bool comparar(const FilaOrden& a, const FilaOrden& b) const
    {
        if (m_importe) return m_descendente ? a.numero > b.numero : a.numero < b.numero;
        return m_descendente ? a.texto > b.texto : a.texto < b.texto;
    }

    void criba(long k, long n)
    {
        FilaOrden e = en(k);
        long j = k;
        long i = 2 * k;
        while (i <= n) {
            if (i < n && comparar(en(i), en(i + 1))) ++i;
            // Stops on equal keys too, so equal rows are not exchanged here; changing this would
            // alter where ties end.
            if (!comparar(e, en(i))) break;
            en(j) = en(i);
            j = i;
            i = 2 * i;
        }
        en(j) = std::move(e);
    }

    void intercambiar(long p, long q)
    {
        if (p != q) std::swap(en(p), en(q));
    }

    std::vector<FilaOrden>& m_filas;
    bool m_importe;
    bool m_descendente;
};

} // namespace

void clsOrdenacion::Ordenar(kovel::CollectionPtr& p_Col, const std::string& p_strTipo, int p_intColumna,
                            bool p_booDescendente)
{
    kovel::ErrorTrap trap;
    const bool importe = kovel::text::left(p_strTipo, 2) == "IM";
    std::vector<FilaOrden> filas;
    const bool leidas = trap.step("Método de ordenación del montículo:Ordenar", [&] {
        filas.reserve(static_cast<std::size_t>(p_Col->count()));
        for (const auto& e : *p_Col) {
            FilaOrden f;
            f.fila = e.value;
            const auto fila = e.value.objectAs<kovel::Collection>();
            // Columns count from 1; a row that is no collection, or lacks the column, gets an
            // empty key and stays in the list.
            f.texto = fila && p_intColumna >= 1 && p_intColumna <= fila->count() ? fila->item(p_intColumna).toText()
                                                                                   : std::string();
            if (importe) {
                try {
                    // A decimal comma becomes a point first: "12,50" is read as 12.5.
                    f.numero = kovel::leadingNumber(kovel::text::replace(f.texto, ",", "."));
                } catch (...) {
                    f.numero = 0;
                }
            }
            filas.push_back(std::move(f));
        }
    });
    if (!leidas) return;
    trap.step("Método de ordenación del montículo:Criba", [&] { Monticulo(filas, importe, p_booDescendente).ordenar(); });
    trap.step("Método de ordenación del montículo:SustituirElemento", [&] {
        auto nueva = kovel::Collection::create();
        for (auto& f : filas) nueva->add(std::move(f.fila));
        // Replaced only once every row is in, without keys; other holders of the old collection
        // keep the old order.
        p_Col = nueva;
    });
}
