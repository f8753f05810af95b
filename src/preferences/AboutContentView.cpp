#include "preferences/AboutContentView.h"

#include "preferences/AboutSectionView.h"

#include <QVBoxLayout>

namespace quarlo {

AboutContentView::AboutContentView(QWidget *parent)
    : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new AboutSectionView);
    layout->addStretch(1);
}

} // namespace quarlo
