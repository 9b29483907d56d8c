#include "topic_help.h"

#include "designer/base/help_page.h"

#include <memory>
#include <string>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

struct Topic {
    const char* name; // the Italian window; the English one adds "EN"
    const char* italian;
    const char* english;
    int clientWidth, clientHeight; // twips
};

constexpr Topic topics[] = {
    {"Help1",
     "<h3>Categorie di prestazione sismica (TR 045)</h3>"
     "<p>Il TR 045 distingue due categorie di prestazione sismica degli ancoranti: <b>C1</b>, con i "
     "requisiti di base, e <b>C2</b>, con requisiti più severi. La categoria richiesta dipende dalla "
     "sismicità del sito, dalla classe d'importanza dell'opera e dall'elemento fissato (strutturale o "
     "non strutturale): la sceglie il progettista secondo il TR 045.</p>"
     "<p>Il programma offre solo i prodotti certificati per la categoria scelta: in C2 le barre "
     "filettate con Tenacor RX 910 Quake; le barre d'armatura solo in C1.</p>"
     "<p>Con la verifica sismica il calcestruzzo è fessurato, il foro è eseguito a rotopercussione e il "
     "taglio agisce senza braccio di leva. Ogni resistenza di progetto è moltiplicata per "
     "α<sub>gap</sub> e α<sub>seis</sub> e, in C1, per α<sub>N,seis</sub> o α<sub>V,seis</sub>; la "
     "verifica combinata è β<sub>N</sub> + β<sub>V</sub> &lt;= 1.</p>",
     "<h3>Seismic performance categories (TR 045)</h3>"
     "<p>TR 045 sets two seismic performance categories of anchors: <b>C1</b>, with the basic "
     "requirements, and <b>C2</b>, with stricter ones. The category required depends on the seismicity "
     "of the site, the importance class of the building and the fixed element (structural or "
     "non-structural): the designer chooses it after TR 045.</p>"
     "<p>The program offers only the products certified for the chosen category: in C2 threaded rods "
     "with Tenacor RX 910 Quake; reinforcing bars in C1 only.</p>"
     "<p>With the seismic verification the concrete is cracked, the hole is hammer drilled and shear acts "
     "without lever arm. Every design resistance is multiplied by α<sub>gap</sub> and "
     "α<sub>seis</sub> and, in C1, by α<sub>N,seis</sub> or α<sub>V,seis</sub>; the combined check is "
     "β<sub>N</sub> + β<sub>V</sub> &lt;= 1.</p>",
     8400, 3900},
    {"Help7",
     "<h3>Braccio di leva: e<sub>1</sub> e α<sub>M</sub></h3>"
     "<p><i>e</i><sub>1</sub> è la distanza in mm tra la linea d'azione del taglio e la superficie del "
     "calcestruzzo; il braccio di leva è <i>l</i> = <i>a</i><sub>3</sub> + <i>e</i><sub>1</sub>, con "
     "<i>a</i><sub>3</sub> = 0,5&nbsp;<i>d</i> (TR 029, 4.2.2.4).</p>"
     "<p>α<sub>M</sub> è il grado di vincolo dell'ancorante nell'elemento fissato (TR 029, 5.2.3.2 b): "
     "1 quando l'elemento fissato è libero di ruotare, 2 quando la rotazione è impedita. Il programma "
     "accetta valori da 1 a 2.</p>"
     "<p>La resistenza a taglio dell'acciaio con braccio di leva è V<sub>Rk,s</sub> = α<sub>M</sub> "
     "M<sub>Rk,s</sub> / <i>l</i>, con M<sub>Rk,s</sub> = M<sup>0</sup><sub>Rk,s</sub> (1 - "
     "N<sub>Sd</sub> / N<sub>Rd,s</sub>).</p>",
     "<h3>Lever arm: e<sub>1</sub> and α<sub>M</sub></h3>"
     "<p><i>e</i><sub>1</sub> is the distance in mm between the line of the shear load and the concrete "
     "surface; the lever arm is <i>l</i> = <i>a</i><sub>3</sub> + <i>e</i><sub>1</sub>, with "
     "<i>a</i><sub>3</sub> = 0.5&nbsp;<i>d</i> (TR 029, 4.2.2.4).</p>"
     "<p>α<sub>M</sub> is the degree of restraint of the anchor in the fixture (TR 029, 5.2.3.2 b): 1 "
     "when the fixture can rotate freely, 2 when its rotation is prevented. The program takes values "
     "from 1 to 2.</p>"
     "<p>The steel shear resistance with lever arm is V<sub>Rk,s</sub> = α<sub>M</sub> M<sub>Rk,s</sub> "
     "/ <i>l</i>, with M<sub>Rk,s</sub> = M<sup>0</sup><sub>Rk,s</sub> (1 - N<sub>Sd</sub> / "
     "N<sub>Rd,s</sub>).</p>",
     8400, 3300},
    {"Help13",
     "<h3>Campo di temperatura e condizioni del foro</h3>"
     "<p>Il campo di temperatura indica le temperature del calcestruzzo nella vita dell'ancoraggio: il "
     "primo valore è la temperatura massima di lungo periodo, il secondo quella massima di breve periodo "
     "(per esempio 24°C/40°C). Scegliere il campo che comprende le temperature attese: nei campi più "
     "alti le resistenze di aderenza certificate τ<sub>Rk</sub> sono minori.</p>"
     "<p>Le condizioni del foro al momento della posa (foro secco, umido o bagnato; foro immerso) sono "
     "quelle della certificazione del prodotto: da esse dipendono le resistenze di aderenza e il "
     "coefficiente parziale γ<sub>Mp</sub>.</p>",
     "<h3>Temperature range and hole conditions</h3>"
     "<p>The temperature range gives the temperatures of the concrete during the life of the anchorage: "
     "the first value is the maximum long-term temperature, the second the maximum short-term "
     "temperature (for instance 24°C/40°C). Choose the range that covers the temperatures expected: in "
     "the higher ranges the certified bond strengths τ<sub>Rk</sub> are lower.</p>"
     "<p>The hole conditions at the installation (dry and wet concrete; flooded bore hole) are those of "
     "the product's certificate: the bond strengths and the partial factor γ<sub>Mp</sub> depend on "
     "them.</p>",
     8400, 3300},
    {"Help18",
     "<h3>Riempimento dei fori</h3>"
     "<p>Sotto azione sismica lo spazio anulare tra l'ancorante e il foro dell'elemento fissato riduce la "
     "resistenza a taglio (TR 045). Spuntare la casella quando questo spazio è riempito, per esempio con "
     "la resina iniettata attraverso una rondella di riempimento: il fattore α<sub>gap</sub> delle "
     "verifiche a taglio vale allora 1, senza riempimento 0,5. Nelle verifiche a trazione "
     "α<sub>gap</sub> vale sempre 1.</p>",
     "<h3>Hole filling</h3>"
     "<p>Under seismic actions the annular gap between the anchor and the hole of the fixture lowers the "
     "shear resistance (TR 045). Tick the box when this gap is filled, for instance with resin injected "
     "through a filling washer: the factor α<sub>gap</sub> of the shear checks is then 1, without "
     "filling 0.5. In the tension checks α<sub>gap</sub> is always 1.</p>",
     8400, 2400},
};

class TopicHelp : public base::HelpPage {
public:
    TopicHelp(Program& program, const std::string& name, bool italian, const char* text, int width,
              int height)
        : HelpPage(program, name, text, italian) {
        setIcon("immagini/aiuto.png");
        OLE1.setFont(fontOf("Arial", 10));
        setClientSize(width, height);
        move(0, 0, this->width(), this->height());
    }
};

} // namespace

void defineTopicHelp(Program& program) {
    for (const Topic& t : topics)
        for (const bool italian : {true, false}) {
            const std::string name = std::string(t.name) + (italian ? "" : "EN");
            const char* text = italian ? t.italian : t.english;
            program.define(name, [name, italian, text, t](Program& p) {
                return std::make_unique<TopicHelp>(p, name, italian, text, t.clientWidth, t.clientHeight);
            });
        }
}

} // namespace tenacor::designer::input
