// Names and descriptions for screen readers; the running score names itself as it changes.
#include <QLabel>
#include <QToolButton>

#include "ui/main_form.h"
#include "ui/screen_pb.h"

void TMainForm::NameForScreenReaders() {
  ScreenPB->setAccessibleName("게임판");
  ScreenPB->setAccessibleDescription(
      "같은 색 돌이 이어진 무리를 없애면 그 수의 제곱만큼 점수를 얻습니다. 화살표 키로 돌을 "
      "고르고 스페이스나 엔터 키로 없앱니다.");
  ScoreLabel->setAccessibleDescription("지금 게임의 점수");
  AboutBtn->setAccessibleName("프로그램 정보");
  OptionBtn->setAccessibleDescription("옵션 (지금은 아무 일도 하지 않습니다)");
  // The other buttons are named by their captions and described by their tooltips.
}
