#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/records/ProfileFullData.h"

/// Asks the server for the players whose name matches a text. Only the latest search is answered.
class PlayerNameSearch : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A search is made by one of the kinds of player list")
    /// A mouse area whose clicks search for the text of `searchField`, a text input.
    Q_PROPERTY(QQuickItem* searchButton MEMBER searchButton)
    Q_PROPERTY(QQuickItem* searchField MEMBER searchField)
    Q_PROPERTY(bool searching READ IsSearching NOTIFY changed)
    /// A search has ended, with or without results, since the list was last cleared.
    Q_PROPERTY(bool answered READ IsAnswered NOTIFY changed)
    /// The latest search got no answer from the server, which is not the same as finding nobody.
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)
public:
    bool IsSearching() const { return _state == State::Searching; }
    bool IsAnswered() const { return _state == State::Answered; }
    bool HasFailed() const { return _failed; }

    /// Sends even an empty text.
    Q_INVOKABLE void SearchPlayers(const QString& user);
    /// Also abandons a search that is under way.
    Q_INVOKABLE void ClearPreviousData() { Show(State::Idle, {}); }

signals:
    void changed();

protected:
    enum class State { Idle, Searching, Answered };

    void OnCreate() override;
    /// Shows the players found, none while idle or searching. Overrides show them first, then call this.
    virtual void Show(State state, const KelvoPlugins::ProfileList& players);
    virtual void SearchFor(const QString& user) { SearchPlayers(user); }

private slots:
    void OnSearchButtonClicked();

private:
    QPointer<QQuickItem> searchButton;
    QPointer<QQuickItem> searchField;
    State _state = State::Idle;
    bool _failed = false;
    int _revision = 0;
};
