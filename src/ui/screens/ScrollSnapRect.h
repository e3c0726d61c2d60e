// Makes the sideways scroll view on its node come to rest on whole pages.
#pragma once

#include "platform/engine/widgets/ScrollView.h"

namespace Ostrel {

class ScrollSnapRect : public Component, public IDragHandler {
 public:
  /// A frame of the view's size for one screen.
  Node& AddPage() { return Container().AddChild("Page"); }
  Node& Container() const { return _view->Content(); }

  /// Lays the pages out.
  void Initialize(int startingPage);
  void SetPanel(int index);
  void LerpToPanel(int index);
  void ToggleSwipeControls(bool enabled) { _view->SetScrollable(enabled); }
  bool EnableSwipeControl() const { return _view->IsScrollable(); }

  // These go through the UI system, so that a swipe takes the same road as a tab.
  void NextPanel();
  void PreviousPanel();
  void GoToNearestPanel() { ShowPanel(GetNearestPanel()); }

  int GetNearestPanel() const;
  /// The page that exactly this position of the content centres, or -1.
  /// Kept with the rest of the paging interface, though the game calls it nowhere.
  int GetTargetPanel(Vec2 position) const;

 protected:
  void OnResize() override;

 private:
  bool AcceptsDrag(Vec2) const override { return false; }
  void OnBeginDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;
  void OnUpdate() override;

  void SetPanelPositions();
  void ShowPanel(int index);
  int PanelCount() const { return static_cast<int>(_panelPositions.size()); }

  Part<ScrollView> _view{this};
  /// For each page, the content's x that centres it.
  std::vector<float> _panelPositions;
  int _currentPanel = 0;
  bool _gliding = false;
  double _dragStartTime = 0;
  float _dragStartX = 0;
};

/// A list inside a page. Like every scroll view, it leaves drags across its axis to the view around it.
class ScrollRectNested : public ScrollView {};

}  // namespace Ostrel
