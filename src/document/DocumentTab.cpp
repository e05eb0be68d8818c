/*
 * Lays out a page without margins; release deletes it, so nothing may touch it afterwards.
 */
#include "document/DocumentTab.h"

#include <QVBoxLayout>


DocumentTab::DocumentTab(QTabWidget *tabs) : QWidget(tabs), m_tabs(tabs)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void DocumentTab::release()
{
    delete this;
}
