#pragma once

#include "screens/friends/PlayerNameSearch.h"

#include <QQmlComponent>

/// A simple search of players that makes one row object per result, each a `ProfileListView`.
class PlayerSearchLister : public PlayerNameSearch {
    Q_OBJECT
    QML_ELEMENT
    /// A row holding a ProfileListView.
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate)
    Q_PROPERTY(QQuickItem* searchedItemsHolder MEMBER searchedItemsHolder)
    Q_PROPERTY(int count READ Count NOTIFY changed)
public:
    int Count() const { return int(generatedLists.size()); }
    /// The rows made, in the order of the results.
    const QList<QPointer<QQuickItem>>& Generated() const { return generatedLists; }

    /// Makes a row for each player, after those already made.
    void GeneratedSearchedUsers(const KelvoPlugins::ProfileList& users);

private:
    void Show(State state, const KelvoPlugins::ProfileList& players) override;
    void DestroyRows();

    QQmlComponent* rowTemplate = nullptr;
    QPointer<QQuickItem> searchedItemsHolder;
    QList<QPointer<QQuickItem>> generatedLists;
};
