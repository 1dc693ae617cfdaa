#include "ui/common/excelkaydet.h"

#include "platform/grid/gridview.h"
#include "server/shared/istem.h"

namespace zi::ui {

namespace {

void HataVarsaGoster(const zi::grid::ExcelSaveResult &sonuc)
{
    if (sonuc.status == zi::grid::ExcelSaveResult::Failed)
        MesajGoster(sonuc.error, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

void ExcelKaydet(zi::grid::GridView &izgara)
{
    const zi::grid::ExcelSaveResult sonuc = izgara.saveToExcel();
    if (sonuc.status != zi::grid::ExcelSaveResult::Writing) {
        HataVarsaGoster(sonuc);
        return;
    }
    QObject::connect(&izgara, &zi::grid::GridView::excelSaved, &izgara, &HataVarsaGoster,
                     Qt::SingleShotConnection);
}

} // namespace zi::ui
