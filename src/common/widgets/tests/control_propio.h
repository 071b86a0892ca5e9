// A yes/no control of our own for the tests, reached by the screens only
// through the properties it declares.
#pragma once

#include <QString>
#include <QWidget>

// A yes/no control of our own, as the screens reach it.
class ControlPropio : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER m_texto)
    Q_PROPERTY(QString Caption MEMBER m_titulo)
    Q_PROPERTY(bool Enabled MEMBER m_activo)
public:
    using QWidget::QWidget;
    QString m_texto;
    QString m_titulo;
    bool m_activo = true;
};
