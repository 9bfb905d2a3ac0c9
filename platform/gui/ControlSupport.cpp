/*
 * Attaches one RowDragger to a view, marked by a property so that repeated calls add none, and
 * passes its moves on through NotifyParent.
 */
#include "platform/gui/ControlSupport.h"

#include "platform/gui/ControlWidgets.h"
#include "platform/gui/RowDragger.h"

void LetRowsBeDragged(QAbstractItemView* view) {
    if (!view || view->property("lumivexRowsDragged").toBool())
        return;
    view->setProperty("lumivexRowsDragged", true);
    new RowDragger(view, [view](int from, int to) {
        NMROWDROP drop;
        drop.hdr.code = NM_ROWDROPPED;
        drop.iFrom = from;
        drop.iTo = to;
        NotifyParent(view, drop.hdr);
    });
}
