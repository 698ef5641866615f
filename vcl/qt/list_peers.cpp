/*
 * Presents list boxes as a QListView over a ListModel that reads item text, check states and
 * folder levels straight from the TCustomListBox. The view does not select on its own:
 * ModelListView passes presses, keyed cursor moves and double clicks to the peer's pick and open
 * callbacks, which hand them to the model as the person's actions. Update then copies the model's
 * items, selection, current item, checks and top index back into the view. syncing_ marks those
 * copies so that the scroll signals they raise are not sent back to the model.
 */
#include "vcl/qt/list_peers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <functional>

#include "vcl/filectrl.h"
#include "vcl/qt/keys.h"
#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

class ModelListView : public QListView {
public:
    using QListView::QListView;
    std::function<void(int row, Qt::KeyboardModifiers, bool onCheckMark)> pick;
    std::function<void(int row)> open;

protected:
    // Only a left press on an item picks it; the view's own press handling is skipped, so the
    // selection changes only through the model.
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint at = e->position().toPoint();
        const QModelIndex index = indexAt(at);
        if (e->button() == Qt::LeftButton && index.isValid() && pick) pick(index.row(), e->modifiers(), OnCheckMark(index, at));
    }
    // Ignoring moves and releases keeps a drag from extending the selection inside the view.
    void mouseMoveEvent(QMouseEvent*) override {}
    // Only a key of the person moves the cursor; the view also moves it itself
    // when it takes the focus.
    void keyPressEvent(QKeyEvent* e) override
    {
        keying_ = true;
        QListView::keyPressEvent(e);
        keying_ = false;
    }
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        const QModelIndex index = indexAt(e->position().toPoint());
        if (e->button() == Qt::LeftButton && index.isValid() && open) open(index.row());
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex target = QListView::moveCursor(action, modifiers);
        // The key's target goes to pick, while the view keeps its current index; the model's
        // answer comes back to the view through ShowSelection.
        if (keying_ && target.isValid() && target != currentIndex() && pick) pick(target.row(), modifiers, false);
        return currentIndex();
    }

private:
    bool keying_ = false;

    // Lays the item out as the style would draw it with a check box and tests whether the press
    // point is inside the check indicator's rectangle; items that are not checkable never count.
    bool OnCheckMark(const QModelIndex& index, const QPoint& at) const
    {
        if (!(index.flags() & Qt::ItemIsUserCheckable)) return false;
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(at);
    }
};

// Each item of a folder list stands one indent further right than its parent:
// the folders of the path one level each, the subfolders of the folder shown all
// one level below it.
constexpr int kFolderLevelRole = Qt::UserRole;
// Pixels per folder level: an item at level 3 starts 24 pixels right of the list's edge.
constexpr int kFolderIndent = 8;

class FolderIndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the left edge moves, so icon and text shift right while the item still reaches the
        // right edge.
        option->rect.adjust(index.data(kFolderLevelRole).toInt() * kFolderIndent, 0, 0, 0);
    }
};

// An open folder for each folder of the path, a closed one for each subfolder.
QVariant FolderData(const TDirectoryListBox& folders, int row, int role)
{
    // Rows below OpenCount are the path's folders, each at the level of its row; every later row
    // is a subfolder at level OpenCount. With OpenCount 3, row 1 is at level 1 and row 5 at level
    // 3.
    const bool open = row < folders.OpenCount();
    if (role == kFolderLevelRole) return open ? row : folders.OpenCount();
    if (role == Qt::DecorationRole)
        return QApplication::style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    return {};
}

}  // namespace

// ---- ListModel ----

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : list_.Count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // Rows past the model's count give an empty value.
    if (!index.isValid() || index.row() >= list_.Count()) return {};
    if (role == Qt::DisplayRole) return ToQString(list_.Items()[index.row()]);
    // A folder list answers every role but display through FolderData, so its items get no check
    // state.
    if (const auto* folders = dynamic_cast<const TDirectoryListBox*>(&list_))
        return FolderData(*folders, index.row(), role);
    const auto* checks = dynamic_cast<const TCheckListBox*>(&list_);
    // Only check-list boxes report a check state; other lists give none, so no box is drawn.
    if (role == Qt::CheckStateRole && checks) return checks->Checked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    // This flag makes the view draw the check box and lets OnCheckMark find it.
    if (dynamic_cast<const TCheckListBox*>(&list_)) f |= Qt::ItemIsUserCheckable;
    return f;
}

void ListModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void ListModel::ChecksChanged()
{
    // The change carries no row, so every row's check state is announced at once; an empty list
    // announces nothing, since it has no range.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

// ---- ListPeer ----

ListPeer::ListPeer(TCustomListBox& list, QWidget* host)
    : ControlPeer(list, new ModelListView(host), ClickSource::Widget), list_(list), view_(static_cast<QListView*>(Widget())), model_(list)
{
    Input().Watch(*view_->viewport());
    view_->setModel(&model_);
    view_->setUniformItemSizes(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per-item scrolling makes the scroll bar's value an item index, which ShowTopIndex and
    // ScrolledByPerson use as the model's top index.
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (dynamic_cast<TDirectoryListBox*>(&list)) view_->setItemDelegate(new FolderIndentDelegate(view_));
    static_cast<ModelListView*>(view_)->pick =
        Guarded([this](int row, Qt::KeyboardModifiers m, bool onCheckMark) { ItemByPerson(row, m, onCheckMark); });
    static_cast<ModelListView*>(view_)->open = Guarded([this](int row) { OpenedByPerson(row); });
    QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, &Input(),
                     Guarded([this](int top) { ScrolledByPerson(top); }));
}

// What Qt reports while the view takes the model's state is no person's doing.
// The model dies with the peer; the view may live on until Qt deletes it.
ListPeer::~ListPeer()
{
    if (Widget()) view_->setModel(nullptr);
}

void ListPeer::Update(Prop what)
{
    // The outer value is restored afterwards, so an Update nested inside another does not clear
    // the flag while the outer copy still runs.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    switch (what) {
    case Prop::Items:
        // A reset clears the view's selection, so the model's selection is shown again.
        model_.Reset();
        ShowSelection();
        break;
    case Prop::ItemIndex:
    case Prop::ItemSelected: ShowSelection(); break;
    case Prop::ItemChecked: model_.ChecksChanged(); break;
    case Prop::TopLeft: ShowTopIndex(); break;
    case Prop::Style:
        view_->setSelectionMode(list_.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                    : QAbstractItemView::SingleSelection);
        break;
    default: break;
    }
    syncing_ = wasSyncing;
}

void ListPeer::ShowSelection()
{
    QItemSelection selection;
    for (int i = 0; i < list_.Count(); ++i)
        if (list_.Selected(i)) selection.select(model_.index(i), model_.index(i));
    QItemSelectionModel* model = view_->selectionModel();
    // ClearAndSelect replaces the view's whole selection with the model's selected rows, dropping
    // any the model no longer selects.
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves only the current item to ItemIndex, leaving the selection just set; an
    // ItemIndex outside the rows gives an invalid index and so no current item.
    model->setCurrentIndex(model_.index(list_.ItemIndex()), QItemSelectionModel::NoUpdate);
}

void ListPeer::ShowTopIndex()
{
    view_->verticalScrollBar()->setValue(list_.TopIndex());
}

void ListPeer::ItemByPerson(int row, Qt::KeyboardModifiers modifiers, bool onCheckMark)
{
    ControlInput& input = Input();
    list_.UserClickItem(row, ToShiftState(modifiers));
    // The control is read from the input after the click, so if the click's handler freed the list
    // the check is not touched, and the row is tested against the count as it stands then.
    auto* checks = dynamic_cast<TCheckListBox*>(input.Control());
    if (onCheckMark && checks && row < checks->Count()) UserAction([&] { checks->SetChecked(row, !checks->Checked(row)); });
}

// A double click on a folder list opens the item's folder.
void ListPeer::OpenedByPerson(int row)
{
    // Lists other than folder lists ignore a double click.
    if (auto* folders = dynamic_cast<TDirectoryListBox*>(&list_)) folders->UserOpenItem(row);
}

void ListPeer::ScrolledByPerson(int top)
{
    // Scrolling caused by ShowTopIndex or a reset is not sent back to the model.
    if (!syncing_) list_.SetTopIndex(top);
}

}  // namespace vclqt
