/*
 * Shows a header control's sections as the columns of a horizontal header view whose model has no
 * rows and only reports each section's caption. Update copies the model's section count, captions
 * and widths into the view while syncing_ is set, so the resize signals that copy raises are
 * ignored. A person's click or edge drag goes back to the model through the guarded input
 * connections.
 */
#include "vcl/qt/header_peers.h"

#include "vcl/qt/qt_text.h"

namespace vclqt {

int SectionModel::columnCount(const QModelIndex& parent) const
{
    // The model is flat: only the root has columns, one per section.
    return parent.isValid() ? 0 : header_.Sections().Count();
}

QVariant SectionModel::headerData(int section, Qt::Orientation, int role) const
{
    // Any role other than display, or a section the model no longer has, gives an empty value.
    if (role != Qt::DisplayRole || section >= header_.Sections().Count()) return {};
    return ToQString(header_.Sections()[section]->Text());
}

void SectionModel::Reset()
{
    beginResetModel();
    endResetModel();
}

HeaderPeer::HeaderPeer(THeaderControl& header, QWidget* host)
    : ControlPeer(header, new QHeaderView(Qt::Horizontal, host), ClickSource::Widget),
      header_(header),
      view_(static_cast<QHeaderView*>(Widget())),
      model_(header)
{
    view_->setModel(&model_);
    view_->setSectionsClickable(true);
    view_->setSectionResizeMode(QHeaderView::Interactive);
    view_->setStretchLastSection(false);
    view_->setHighlightSections(false);
    view_->setMinimumSectionSize(0);
    QObject::connect(view_, &QHeaderView::sectionClicked, &Input(), Guarded([this](int i) { header_.UserSectionClick(i); }));
    QObject::connect(view_, &QHeaderView::sectionResized, &Input(),
                     Guarded([this](int i, int, int width) { ResizedByPerson(i, width); }));
}

// The model dies with the peer; the view may live on until Qt deletes it.
HeaderPeer::~HeaderPeer()
{
    if (Widget()) view_->setModel(nullptr);
}

void HeaderPeer::Update(Prop what)
{
    if (what != Prop::Sections) return;
    syncing_ = true;
    // A changed count needs a reset so the view adds or drops sections; with the same count,
    // announcing every caption as changed keeps the existing sections.
    if (view_->count() != header_.Sections().Count()) model_.Reset();
    else emit model_.headerDataChanged(Qt::Horizontal, 0, view_->count() - 1);
    for (int i = 0; i < header_.Sections().Count(); ++i) view_->resizeSection(i, header_.Sections()[i]->Width());
    syncing_ = false;
}

void HeaderPeer::ResizedByPerson(int section, int width)
{
    if (syncing_) return;
    ControlInput& input = Input();
    header_.UserSectionResize(section, width);
    // After the model has handled the resize, the view takes the widths the model ended with, but
    // only while the input still has its control.
    if (input.Control()) Update(Prop::Sections);
}

}  // namespace vclqt
