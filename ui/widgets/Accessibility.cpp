#include "ui/widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>

#include "ui/widgets/Picture.h"
#include "ui/widgets/StaticText.h"

namespace feniko::ui {
namespace {

// A picture: a graphic, or a link when a click on it does something (read
// when asked, like the role of a text).
class PictureInterface final : public QAccessibleWidget {
 public:
  explicit PictureInterface(Picture* picture) : QAccessibleWidget(picture) {}

  QAccessible::Role role() const override {
    return Clickable() ? QAccessible::Link : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = Clickable();
    return state;
  }
  QStringList actionNames() const override {
    return Clickable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (Clickable() && action == pressAction()) emit static_cast<Picture*>(widget())->clicked();
  }

 private:
  bool Clickable() const { return static_cast<const Picture*>(widget())->IsClickable(); }
};

// A static text: a link (its name is the text that it shows), a page's
// message line (an alert whose name is the message), or a plain label. The
// role is read when asked, since a text becomes a link after it is made.
class TextInterface final : public QAccessibleWidget {
 public:
  explicit TextInterface(StaticText* text) : QAccessibleWidget(text) {}

  QAccessible::Role role() const override {
    if (Text().IsClickable()) return QAccessible::Link;
    if (Text().IsAnnounced()) return QAccessible::AlertMessage;
    return QAccessible::StaticText;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Text().text();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = Text().IsClickable();
    state.readOnly = true;
    return state;
  }
  QStringList actionNames() const override {
    return Text().IsClickable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (Text().IsClickable() && action == pressAction()) {
      emit static_cast<StaticText*>(widget())->clicked();
    }
  }

 private:
  const StaticText& Text() const { return *static_cast<const StaticText*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  if (auto* picture = qobject_cast<Picture*>(object)) return new PictureInterface(picture);
  if (auto* text = qobject_cast<StaticText*>(object)) return new TextInterface(text);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  (void)installed;
}

void AnnounceMessage(StaticText* line) {
  // The alert's name changed; showing it again is what makes a screen reader
  // read an alert out.
  QAccessibleEvent nameChanged(line, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
  QAccessibleEvent shown(line, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(line, line->text());
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
  QAccessible::updateAccessibility(&announcement);
#endif
}

}  // namespace feniko::ui
