#pragma once
// Declarations of what the screens' headers hold pointers to and pass by reference, so that a header names
// them without including them: the Qt widgets of the layout, the login record, the connection, the grid
// and its dataset, the busy animation. A source file includes the real headers of what it uses.

class QAction;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TRealTimeMarquee;
class TServerMethods1Client;
class TSiparisDipAyrinti;
class TSonucBilgisi;

namespace zi::rpc {
class Connection;
class Reader;
} // namespace zi::rpc
namespace zi::dataset {
class Dataset;
class Table;
} // namespace zi::dataset
namespace zi::grid {
class GridView;
} // namespace zi::grid
namespace zi::ui {
class TMesgulGosterge;
} // namespace zi::ui
