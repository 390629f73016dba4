#pragma once
// One line in each of the game's sixteen languages, in the text table's order.
#include <array>

namespace holm::ui::test {

struct LanguageLine {
  const char* language;
  const char* text;
};

// Golden rows follow this order, so moving an entry changes the picture. A seventeenth row would
// end 756 units down, below its 720 pixel surface.
inline constexpr std::array<LanguageLine, 16> kLanguageLines{{
    {"ko", "게임을 종료하시겠습니까?"},
    {"en", "Do you want to quit the game?"},
    {"ja", "ゲームを終了しますか？"},
    {"zh_CN", "确定要退出游戏吗？"},
    {"zh_TW", "確定要結束遊戲嗎？"},
    {"de", "Möchtest du das Spiel beenden?"},
    {"it", "Vuoi uscire dal gioco?"},
    {"es", "¿Quieres salir del juego?"},
    {"fr", "Veux-tu quitter le jeu ?"},
    {"id", "Apakah kamu ingin keluar dari game?"},
    {"pt", "Deseja sair do jogo?"},
    {"vi", "Bạn có muốn thoát trò chơi không?"},
    {"tr", "Oyundan çıkmak istiyor musun?"},
    {"th", "ต้องการออกจากเกมหรือไม่?"},
    {"ru", "Вы хотите выйти из игры?"},
    {"hi", "क्या आप गेम से बाहर निकलना चाहते हैं?"},
}};

// "Drive to the goal and park in the marked bay before the time runs out": no spaces, so it wraps
// only where the Thai dictionary finds a word boundary.
inline constexpr const char* kWrappedThai = "ขับรถไปที่จุดหมายและจอดรถในช่องที่กำหนดก่อนหมดเวลา";

// Characters drawn differently in Japan, mainland China and Taiwan.
inline constexpr std::array<const char*, 4> kHanWithThreeForms{"骨", "今", "令", "次"};

}  // namespace holm::ui::test
